// The main menu's settings panel: the slide, the lock-out after each press,
// its buttons and the sound switch shared with every later panel.

#include <algorithm>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "game/front/HelloWorld.h"
#include "game/front/LanguageSelection.h"
#include "game/settings/Baby_setting_panel.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

constexpr eng::Vec2 kToggle{700, 200};
// Indexed by tag, with slot 0 unused. The panel opens upward from the toggle in steps of 120: tag
// 5 rests at 200 + 4 * 120 = 680.
constexpr float kOpenY[] = {0, 200, 320, 440, 560, 680};  // by tag

class SettingsPanelTest : public GameFixture {
protected:
    HelloWorld* menu = nullptr;
    Baby_setting_panel* panel = nullptr;

    [[nodiscard]] ::testing::AssertionResult openMenu() {
        launchToMainMenu();
        menu = running<HelloWorld>();
        if (!menu) return ::testing::AssertionFailure() << "the main menu is not running";
        panel = panelOf(menu);
        if (!panel) return ::testing::AssertionFailure() << "the menu has no settings panel";
        return ::testing::AssertionSuccess();
    }
    // Gives null for two or more panels as well as for none, so openMenu() also fails if the menu
    // holds more than one.
    static Baby_setting_panel* panelOf(HelloWorld* m) {
        const auto panels = childrenOf<Baby_setting_panel>(m);
        return panels.size() == 1 ? panels[0] : nullptr;
    }
    void expectAt(int tag, float y) {
        SCOPED_TRACE(tag);
        EXPECT_NEAR(panel->panel_menus[tag]->getPositionX(), 700.f, 1e-3);
        EXPECT_NEAR(panel->panel_menus[tag]->getPositionY(), y, 1e-3);
    }
    // Opens the panel and waits out its slide and lock-out.
    void slideOpen() {
        tap(kToggle);
        advance(1.4f);
    }
    std::string soundImage(Baby_setting_panel* p) {
        return p->panel_items[3]->getNormalImage()->imageFile();
    }
};

TEST_F(SettingsPanelTest, AtRestAllFiveButtonsLieUnderTheToggle) {
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(panel->getLocalZOrder(), 5);
    EXPECT_EQ(panel->button_count, 5);
    EXPECT_EQ(panel->slide_direction, 2);
    EXPECT_FALSE(panel->panel_open);
    for (int tag = 1; tag <= 5; ++tag) {
        expectAt(tag, 200);
        EXPECT_EQ(panel->panel_items[tag]->getTag(), tag);
        EXPECT_EQ(panel->panel_menus[tag]->getLocalZOrder(), 100);
    }
    // The menus share one place and one z order, so draw order decides: the toggle has to come
    // last to lie on top of the other four.
    EXPECT_EQ(panel->childrenInDrawOrder().back(), panel->panel_menus[1]);
    EXPECT_FLOAT_EQ(panel->panel_items[1]->getScale(), 1.2f);
    EXPECT_EQ(soundImage(panel), "Sound-On.png");
}

TEST_F(SettingsPanelTest, ToggleSlidesTheButtonsUpWithAnOvershootAndBack) {
    ASSERT_TRUE(openMenu());
    tap(kToggle);
    EXPECT_EQ(effects(), std::vector<std::string>{"tap_sound.mp3"});
    EXPECT_TRUE(panel->panel_open);

    float highest = 0;
    // At 60 frames a second this is long enough for the slide to end, so the loop both catches the
    // peak above 680 and leaves the buttons ready for the exact check.
    for (int frame = 0; frame < 80; ++frame) {  // 1.33 s
        frames(1);
        highest = std::max(highest, panel->panel_menus[5]->getPositionY());
    }
    EXPECT_GT(highest, 681.f);
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, kOpenY[tag]);

    // 1.33 s have passed since the first press, so the one-second lock-out is over and the toggle
    // reacts.
    tap(kToggle);
    EXPECT_FALSE(panel->panel_open);
    advance(1.4f);
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, 200);
}

TEST_F(SettingsPanelTest, ForOneSecondAfterAPressNoButtonReacts) {
    ASSERT_TRUE(openMenu());
    tap(kToggle);
    advance(0.5f);
    for (int tag = 1; tag <= 5; ++tag)
        EXPECT_FALSE(panel->panel_menus[tag]->isEnabled());
    // Pressed at 0.5 s, halfway through the lock-out: the panel stays open and no second sound is
    // played.
    tap(kToggle);
    EXPECT_TRUE(panel->panel_open);
    EXPECT_EQ(countEffect("tap_sound.mp3"), 1u);

    advance(0.5f);
    for (int tag = 1; tag <= 5; ++tag)
        EXPECT_TRUE(panel->panel_menus[tag]->isEnabled());
    // The menu itself kept taking touches: the lock-out is the panel's own.
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());
    tap(kToggle);
    EXPECT_FALSE(panel->panel_open);
    // Two sounds for three presses: the one made during the lock-out left none.
    EXPECT_EQ(countEffect("tap_sound.mp3"), 2u);
}

TEST_F(SettingsPanelTest, ATogglePressedMidSlideStillEndsAtTheClosedPlaces) {
    ASSERT_TRUE(openMenu());
    tap(kToggle);
    // At 1 s the lock-out ends while the buttons are still sliding. The closing slide therefore
    // starts from unfinished positions and must still end at y 200.
    advance(1.0f);
    tap(kToggle);
    advance(1.5f);
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, 200);
}

TEST_F(SettingsPanelTest, RateSharesAndMoreGamesAskTheHost) {
    struct Press {
        int tag;
        const char* javaName;
        const char* line;  // "" when none
        size_t taps;       // "tap_sound.mp3" plays
    };
    ASSERT_TRUE(openMenu());
    slideOpen();
    for (const Press& p : {Press{2, "rateUs", "RATE US", 1}, Press{4, "shareApp", "", 2},
                           Press{5, "moreGames", "More_games", 1}}) {
        SCOPED_TRACE(p.javaName);
        harness().clearLogs();
        // The sound count runs on through the loop and already holds the toggle's press, so the
        // plays of one press are taken as a difference.
        const size_t before = countEffect("tap_sound.mp3");
        tap(700, kOpenY[p.tag]);
        EXPECT_EQ(host.callCount(p.javaName), 1u);
        EXPECT_EQ(countEffect("tap_sound.mp3") - before, p.taps);
        if (*p.line) {
            EXPECT_TRUE(logged(p.line));
        }
        // Outlasts the one-second lock-out; otherwise the next round's tap would be ignored.
        advance(1.1f);
    }
    EXPECT_EQ(get_rateus_item, 1);  // rating here does not open the level screen's lock
    EXPECT_FALSE(store().hasKey("chack_lock_level"));
}

TEST_F(SettingsPanelTest, RateButtonPulsesDownUpAndSettles) {
    ASSERT_TRUE(openMenu());
    slideOpen();
    eng::Node* rate = panel->panel_items[2];
    tap(700, kOpenY[2]);
    // The scale is sampled 0.28 s, 0.58 s and 0.88 s after the press: near 0.5 when shrunk, near
    // 1.2 when swollen, then back at 1. The first two checks allow 0.05 because the button is
    // still moving around those moments.
    advance(0.28f);
    EXPECT_NEAR(rate->getScale(), 0.5f, 0.05f);
    advance(0.3f);
    EXPECT_NEAR(rate->getScale(), 1.2f, 0.05f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(rate->getScale(), 1.f);
}

TEST_F(SettingsPanelTest, TheSoundSwitchCarriesOverToTheNextPanel) {
    ASSERT_TRUE(openMenu());
    slideOpen();
    tap(700, kOpenY[3]);
    EXPECT_FALSE(is_music_on);
    EXPECT_EQ(soundImage(panel), "Sound-Off.png");
    EXPECT_FLOAT_EQ(harness().audio().getBackgroundMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(harness().audio().getEffectsVolume(), 0.f);
    EXPECT_EQ(countEffect("tap_sound.mp3"), 2u);  // the toggle's and this press's

    // A new menu (a language chosen) builds a new panel that follows the switch.
    advance(1.1f);
    // This touch on the menu brings up the language overlay, which is then looked up among the
    // menu's children.
    tap(100, 310.310699f);
    advance(1.1f);
    const auto overlays = childrenOf<LanguageSelection>(menu);
    ASSERT_EQ(overlays.size(), 1u);
    harness().audio().clear();  // the new menu is built as the choice is made
    tap(worldCentre(overlays[0]->language_buttons[3]));
    // One frame lets the new menu take over. Both menu and panel are then fetched anew, because
    // the old pointers belong to the replaced screen.
    frames(1);
    menu = running<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    panel = panelOf(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(soundImage(panel), "Sound-Off.png");
    const std::vector<std::string> events = harness().audio().events();
    // The log was cleared just before the choice, so these zero volumes come from the new menu and
    // not from the press that switched the sound off.
    EXPECT_NE(std::find(events.begin(), events.end(), "volume music 0"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "volume effects 0"), events.end());

    // And back on: effects at 1, music at 0.5, and the tap plays once more.
    slideOpen();
    // Taken after slideOpen() so that its toggle press is left out of the difference.
    const size_t before = countEffect("tap_sound.mp3");
    tap(700, kOpenY[3]);
    EXPECT_TRUE(is_music_on);
    EXPECT_EQ(soundImage(panel), "Sound-On.png");
    EXPECT_FLOAT_EQ(harness().audio().getEffectsVolume(), 1.f);
    EXPECT_FLOAT_EQ(harness().audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(countEffect("tap_sound.mp3") - before, 2u);
}

}  // namespace
