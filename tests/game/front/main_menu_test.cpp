// The main menu: its title, music, buttons and the back key.

#include <ostream>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "game/front/HelloWorld.h"
#include "tests/game/support/game_fixture.h"
#include "tests/game/support/input_switch.h"

namespace {

using testing_support::GameFixture;
using testing_support::inputOn;

class MainMenuTest : public GameFixture {
protected:
    HelloWorld* menu = nullptr;
    [[nodiscard]] ::testing::AssertionResult openMenu() {
        launchToMainMenu();
        menu = running<HelloWorld>();
        if (!menu) return ::testing::AssertionFailure() << "the main menu is not running";
        return ::testing::AssertionSuccess();
    }
    void tapCentre(const eng::Node* node) { tap(worldCentre(node)); }
};

struct TitleCase {
    int stored;          // "set_language"
    const char* device;  // device language
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "stored " << c.stored << ", device \"" << c.device << "\"";
}

class MenuTitle : public MainMenuTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(MenuTitle, FollowsTheStoredChoiceElseTheDeviceLanguage) {
    const TitleCase& c = GetParam();
    options.language = c.device;
    store().setIntegerForKey("set_language", c.stored);
    launch();
    HelloWorld* shown = show<HelloWorld>();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->title, nullptr);
    EXPECT_EQ(shown->title->imageFile(), c.title);
    EXPECT_EQ(shown->title->getParent(), shown);
    EXPECT_EQ(logged("ID0"), c.stored >= 1 && c.stored <= 11);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuTitle,
    ::testing::Values(
        TitleCase{0, "ar", "Language_title_1.png"}, TitleCase{0, "zh", "Language_title_2.png"},
        TitleCase{0, "en", "Language_title_3.png"}, TitleCase{0, "fr", "Language_title_4.png"},
        TitleCase{0, "de", "Language_title_5.png"}, TitleCase{0, "ja", "Language_title_8.png"},
        TitleCase{0, "ko", "Language_title_9.png"}, TitleCase{0, "ru", "Language_title_10.png"},
        TitleCase{0, "es", "Language_title_11.png"}, TitleCase{0, "it", "Language_title_3.png"},
        TitleCase{0, "pt", "Language_title_3.png"}, TitleCase{12, "fr", "Language_title_4.png"},
        TitleCase{-1, "de", "Language_title_5.png"}, TitleCase{1, "es", "Language_title_1.png"},
        TitleCase{6, "ar", "Language_title_6.png"}, TitleCase{7, "ja", "Language_title_7.png"},
        TitleCase{11, "en", "Language_title_11.png"}));

TEST_F(MainMenuTest, PlaysTheSeaSideOnceThenBringsBackTheLoopAfterTwentySeconds) {
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(harness().audio().currentMusic(), "SeaSide (1).mp3");
    advance(19.8f);
    EXPECT_EQ(harness().audio().currentMusic(), "SeaSide (1).mp3");
    advance(0.3f);
    EXPECT_EQ(harness().audio().currentMusic(), "QuillowSound.mp3");
    EXPECT_EQ(harness().audio().events().back(), "music QuillowSound.mp3 loop");
}

TEST_F(MainMenuTest, BackKeyIsIgnoredDuringTheFirstSecond) {
    ASSERT_TRUE(openMenu());
    harness().clearLogs();
    advance(0.8f);
    back();
    EXPECT_EQ(host.callCount("extiDialog"), 0u);
    EXPECT_FALSE(logged("You pressed back button"));

    advance(0.3f);
    back();
    EXPECT_EQ(host.callCount("extiDialog"), 1u);
    EXPECT_TRUE(logged("You pressed back button"));
}

TEST_F(MainMenuTest, VideoButtonShutsAllInputForPointEightSecondsAndTheBackKeyIsLost) {
    ASSERT_TRUE(openMenu());
    advance(1.5f);
    tapCentre(menu->video_ads);
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_TRUE(logged("showVideo"));
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
    EXPECT_FALSE(inputOn());

    back();
    tapCentre(menu->video_ads);
    tap(100, 310.310699f);  // the language button, a menu
    advance(0.6f);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(effects().size(), 1u);

    advance(0.25f);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(host.callCount("extiDialog"), 0u);  // lost, not delayed
    back();
    EXPECT_EQ(host.callCount("extiDialog"), 1u);
}

TEST_F(MainMenuTest, PlayButtonSoundsWithoutTouchGuard) {
    ASSERT_TRUE(openMenu());
    advance(3.f);
    tapCentre(menu->play_button);
    EXPECT_EQ(countEffect("play_btn.mp3"), 1u);
    EXPECT_EQ(countEffect("click.mp3"), 0u);
    EXPECT_TRUE(inputOn());
}

TEST_F(MainMenuTest, PlayButtonGrowsThenPlaysItsFramesOnceAndKeepsTheLast) {
    ASSERT_TRUE(openMenu());
    EXPECT_LT(menu->play_button->getScale(), 0.1f);
    advance(0.55f);
    EXPECT_FLOAT_EQ(menu->play_button->getScale(), 1.f);
    EXPECT_EQ(menu->play_button->imageFile(), "Play_Button_Anim_2.png");
    advance(5.f);
    EXPECT_EQ(menu->play_button->imageFile(), "Play_Button_Anim_5.png");
}

}  // namespace
