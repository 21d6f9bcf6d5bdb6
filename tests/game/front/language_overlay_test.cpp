// The language overlay: its backdrop keeps touches from the menu, its
// buttons appear after a second, a choice rebuilds the menu.

#include <string>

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

constexpr eng::Vec2 kLanguageButton{100, 310.310699f};

class LanguageOverlayTest : public GameFixture {
protected:
    HelloWorld* menu = nullptr;
    LanguageSelection* overlay = nullptr;

    [[nodiscard]] ::testing::AssertionResult openOverlay() {
        launchToMainMenu();
        menu = running<HelloWorld>();
        if (!menu) return ::testing::AssertionFailure() << "the main menu is not running";
        advance(3.f);  // the play button shows its last frame
        tap(kLanguageButton);
        const auto overlays = childrenOf<LanguageSelection>(menu);
        if (overlays.size() != 1) {
            return ::testing::AssertionFailure() << overlays.size() << " overlays, not 1";
        }
        overlay = overlays[0];
        return ::testing::AssertionSuccess();
    }
};

TEST_F(LanguageOverlayTest, OpensOnTheMenuAboveEverything) {
    ASSERT_TRUE(openOverlay());
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(overlay->getLocalZOrder(), 5000);
    EXPECT_EQ(overlay->backdrop_button->getTag(), 1000);
    EXPECT_EQ(overlay->close_button->getTag(), 420);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(overlay->language_buttons[k]->getTag(), k - 1);
}

TEST_F(LanguageOverlayTest, DuringTheFirstSecondEveryTouchHitsTheBackdropAndDoesNothing) {
    ASSERT_TRUE(openOverlay());
    advance(0.5f);
    EXPECT_FALSE(overlay->language_buttons[7]->isVisible());
    EXPECT_FALSE(overlay->close_menu->isVisible());
    tap(180, 400);                        // where language 7 will appear
    tap(worldCentre(menu->play_button));  // the menu's own buttons below
    tap(worldCentre(menu->video_ads));
    frames(1);

    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(store().getIntegerForKey("set_language"), 0);
    EXPECT_EQ(running<HelloWorld>(), menu);
    EXPECT_EQ(host.callCount("displayVideoAds"), 0u);
}

TEST_F(LanguageOverlayTest, TheBackdropKeepsTouchesFromTheSettingsPanelBelow) {
    ASSERT_TRUE(openOverlay());
    advance(2.5f);
    tap(700, 200);  // the panel's toggle, under the backdrop
    frames(1);
    const auto panels = childrenOf<Baby_setting_panel>(menu);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FALSE(panels[0]->panel_open);
    EXPECT_EQ(countEffect("tap_sound.mp3"), 0u);
}

TEST_F(LanguageOverlayTest, ChoosingLanguageSevenStoresItAndRebuildsTheMenu) {
    ASSERT_TRUE(openOverlay());
    advance(1.1f);
    ASSERT_TRUE(overlay->language_buttons[7]->isVisible());
    tap(worldCentre(overlay->language_buttons[7]));
    EXPECT_TRUE(logged("lang_id6"));
    EXPECT_EQ(LanguageID, 6);
    EXPECT_EQ(store().getIntegerForKey("set_language"), 7);
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});  // no sound of its own

    frames(1);
    HelloWorld* rebuilt = running<HelloWorld>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, menu);
    ASSERT_NE(rebuilt->title, nullptr);
    EXPECT_EQ(rebuilt->title->imageFile(), "Language_title_7.png");
    EXPECT_TRUE(logged("ID6"));
    EXPECT_TRUE(childrenOf<LanguageSelection>(rebuilt).empty());
}

TEST_F(LanguageOverlayTest, ClosingMovesItAwayAndReopeningAddsANewOne) {
    ASSERT_TRUE(openOverlay());
    advance(2.1f);
    ASSERT_TRUE(overlay->close_menu->isVisible());
    back();  // the menu's back key works under the overlay
    EXPECT_EQ(host.callCount("extiDialog"), 1u);

    tap(worldCentre(overlay->close_button));
    EXPECT_EQ(countEffect("click.mp3"), 2u);
    EXPECT_EQ(overlay->getPosition(), eng::Vec2(564654592.f, 56456456.f));
    EXPECT_EQ(overlay->getParent(), menu);

    tap(worldCentre(menu->video_ads));  // the menu reacts again
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
    advance(1.f);

    tap(kLanguageButton);
    const auto overlays = childrenOf<LanguageSelection>(menu);
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_EQ(overlays[0], overlay);
    EXPECT_EQ(overlays[1]->getPosition(), eng::Vec2(0, 0));
}

}  // namespace
