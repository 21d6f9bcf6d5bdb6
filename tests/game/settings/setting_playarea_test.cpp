// The play areas' settings panel, on a bare play-area stand-in: the slide to
// the right, the lock-out after each press, the way back to the level screen,
// the sound switch, share and more games, and the spa scene's own call.

#include <algorithm>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/app/shared_state.h"
#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Holds a panel as the play areas do, at the z order a test picks.
class PanelHost : public Screen<PanelHost> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 0.f;
    // Static because show<PanelHost>() takes no argument for it: nextHost() sets the depth first,
    // and init() reads it while the host is being built.
    static inline int panel_z = 5;

    bool init() override {
        if (!Layer::init()) return false;
        readVisibleSize();
        panel = Setting_Playarea::create();
        if (!panel) return false;
        addChild(panel, panel_z);
        return true;
    }
    // The class keyword is needed because a global variable named Setting_Playarea hides the type.
    // The call to create() above does without it, since the lookup of a name before :: skips
    // variables.
    class Setting_Playarea* panel = nullptr;
};

constexpr eng::Vec2 kToggle{60, 960};
// Slot 0 is a filler so that a tag indexes the table directly. The toggle keeps x 60 and the
// others follow 120 apart: tag 4 rests at 60 + 3 * 120 = 420.
constexpr float kOpenX[] = {0, 60, 180, 300, 420, 540};  // by tag

class SettingPlayareaTest : public GameFixture {
protected:
    class Setting_Playarea* panel = nullptr;

    [[nodiscard]] ::testing::AssertionResult openHost(int z = 5) {
        launchToMainMenu();
        return nextHost(z);
    }
    // Another play area replaces the running one.
    [[nodiscard]] ::testing::AssertionResult nextHost(int z = 5) {
        PanelHost::panel_z = z;
        auto* host_layer = show<PanelHost>();
        if (!host_layer) return ::testing::AssertionFailure() << "the play area is not running";
        // The earlier panel belongs to the replaced play area, so the field has to follow the new
        // one.
        panel = host_layer->panel;
        return ::testing::AssertionSuccess();
    }
    void expectAt(int tag, float x) {
        SCOPED_TRACE(tag);
        EXPECT_NEAR(panel->panel_menus[tag]->getPositionX(), x, 1e-3);
        EXPECT_NEAR(panel->panel_menus[tag]->getPositionY(), 960.f, 1e-3);
    }
    // Waits 1.4 s, longer than both the slide and the one-second lock-out, so the next tap finds
    // the buttons in place and enabled.
    void slideOpen() {
        tap(kToggle);
        advance(1.4f);
    }
    std::string soundImage() { return panel->panel_items[3]->getNormalImage()->imageFile(); }
    // True only when the five menus are disabled together. A single enabled one makes it false, so
    // EXPECT_FALSE(locked()) alone does not prove that the whole panel is back.
    bool locked() {
        for (int tag = 1; tag <= 5; ++tag) {
            if (panel->panel_menus[tag]->isEnabled()) return false;
        }
        return true;
    }
};

class PanelDepth : public SettingPlayareaTest, public ::testing::WithParamInterface<int> {};

TEST_P(PanelDepth, AtRestAllFiveLieUnderTheToggleAndTheToggleSlidesThemRight) {
    ASSERT_TRUE(openHost(GetParam()));
    EXPECT_EQ(panel->getLocalZOrder(), GetParam());
    EXPECT_EQ(panel->button_count, 5);
    EXPECT_EQ(panel->slide_direction, 3);
    EXPECT_FALSE(panel->panel_open);
    const char* images[] = {
        "",        "Setting-Button.png", "Menu-Button.png", "Sound-On.png", "main_Share-Button.png",
        "More.png"};
    for (int tag = 1; tag <= 5; ++tag) {
        expectAt(tag, 60);
        EXPECT_EQ(panel->panel_items[tag]->getTag(), tag);
        EXPECT_EQ(panel->panel_items[tag]->getNormalImage()->imageFile(), images[tag]);
        EXPECT_EQ(panel->panel_menus[tag]->getLocalZOrder(), 100);
    }
    // The five menus share z order 100 and one place, so draw order decides: the toggle must cover
    // the other four while the panel is closed.
    EXPECT_EQ(panel->childrenInDrawOrder().back(), panel->panel_menus[1]);
    EXPECT_FLOAT_EQ(panel->panel_items[1]->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(panel->panel_items[2]->getScale(), 1.f);

    tap(kToggle);
    EXPECT_EQ(effects(), std::vector<std::string>{"tap_sound.mp3"});
    EXPECT_TRUE(panel->panel_open);
    // Sampled frame by frame because the overshoot is gone once the buttons rest: tag 5 ends at
    // 540, and passing 541 is more than rounding.
    float furthest = 0;
    for (int frame = 0; frame < 77; ++frame) {  // 1.28 s: the last one still moving
        frames(1);
        furthest = std::max(furthest, panel->panel_menus[5]->getPositionX());
    }
    EXPECT_GT(furthest, 541.f);  // the back-out easing overshoots
    advance(0.05f);
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, kOpenX[tag]);
}

INSTANTIATE_TEST_SUITE_P(DressupAndTheOthers, PanelDepth, ::testing::Values(550, 5));

TEST_F(SettingPlayareaTest, ForOneSecondAfterAPressNoButtonReactsButThePlayAreaDoes) {
    ASSERT_TRUE(openHost());
    tap(kToggle);
    advance(0.5f);
    EXPECT_TRUE(locked());
    // This press falls inside the lock-out: the panel stays open and the sound count stays at 1.
    tap(kToggle);
    EXPECT_TRUE(panel->panel_open);
    EXPECT_EQ(countEffect("tap_sound.mp3"), 1u);
    // The dispatcher stays on, so the lock-out works through the panel's own menus and leaves the
    // play area's touches alone.
    EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());

    // At 1.0 s, with the last two still on their way out, it closes again.
    advance(0.5f);
    EXPECT_FALSE(locked());
    tap(kToggle);
    EXPECT_FALSE(panel->panel_open);
    advance(1.5f);
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, 60);
}

TEST_F(SettingPlayareaTest, TheMenuButtonPulsesAndLeadsToTheLevelScreenHalfASecondLater) {
    ASSERT_TRUE(openHost());
    slideOpen();
    eng::Node* menuButton = panel->panel_items[2];
    tap(kOpenX[2], 960);
    EXPECT_EQ(countEffect("tap_sound.mp3"), 2u);
    advance(0.2f);
    EXPECT_NEAR(menuButton->getScale(), 0.9f, 0.01f);
    // At 0.4 s the play area still runs. The next 0.1 s reaches the half second, and one more
    // frame lets the screen change take effect.
    advance(0.2f);
    EXPECT_NE(running<PanelHost>(), nullptr);
    advance(0.1f);
    frames(1);
    EXPECT_NE(running<level_screen>(), nullptr);
}

TEST_F(SettingPlayareaTest, TheSoundSwitchTurnsBothVolumesOffAndTheNextPanelFollows) {
    ASSERT_TRUE(openHost());
    slideOpen();
    tap(kOpenX[3], 960);
    EXPECT_FALSE(is_music_on);
    EXPECT_EQ(soundImage(), "Sound-Off.png");
    EXPECT_EQ(panel->panel_items[3]->getSelectedImage()->imageFile(), "Sound-Off.png");
    EXPECT_FLOAT_EQ(harness().audio().getEffectsVolume(), 0.f);
    EXPECT_FLOAT_EQ(harness().audio().getBackgroundMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(panel->panel_items[3]->getScale(), 1.f);  // no pulse

    // The next play area's panel starts off and applies it again.
    harness().audio().clear();
    // The audio log was cleared just before, so the zero volumes found below come from showing
    // this play area, not from the earlier press.
    ASSERT_TRUE(nextHost());
    EXPECT_EQ(soundImage(), "Sound-Off.png");
    const std::vector<std::string> events = harness().audio().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "volume effects 0"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "volume music 0"), events.end());

    slideOpen();
    // Counted after slideOpen(), whose toggle press plays the sound too, so the difference of 2
    // belongs to the switch alone.
    const size_t before = countEffect("tap_sound.mp3");
    tap(kOpenX[3], 960);
    EXPECT_TRUE(is_music_on);
    EXPECT_EQ(soundImage(), "Sound-On.png");
    EXPECT_FLOAT_EQ(harness().audio().getEffectsVolume(), 1.f);
    EXPECT_FLOAT_EQ(harness().audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(countEffect("tap_sound.mp3") - before, 2u);
}

TEST_F(SettingPlayareaTest, ShareAndMoreGamesPulseAndAskTheHost) {
    struct Press {
        int tag;
        const char* javaName;
        const char* line;  // "" when none
    };
    ASSERT_TRUE(openHost());
    slideOpen();
    for (const Press& p : {Press{4, "shareApp", ""}, Press{5, "moreGames", "More_games"}}) {
        SCOPED_TRACE(p.javaName);
        harness().clearLogs();
        tap(kOpenX[p.tag], 960);
        EXPECT_EQ(host.callCount(p.javaName), 1u);
        if (*p.line) {
            EXPECT_TRUE(logged(p.line));
        }
        // 0.15 s catches the button while it is shrunk. The further 1 s lets it return to 1 and
        // outlasts the lock-out, without which the next round's tap would be ignored.
        advance(0.15f);
        EXPECT_LT(panel->panel_items[p.tag]->getScale(), 0.9f);
        advance(1.f);
        EXPECT_FLOAT_EQ(panel->panel_items[p.tag]->getScale(), 1.f);
    }
}

// The panel is opened here through the global pointer and a direct panel_clicked() call with the
// toggle item, not by a touch; it must open, lock and slide just the same.
TEST_F(SettingPlayareaTest, TheSpaScenesCallOpensThePanelAndTheGlobalDiesWithIt) {
    ASSERT_TRUE(openHost());
    ::Setting_Playarea = panel;
    ::Setting_Playarea->panel_clicked(::Setting_Playarea->panel_items[1]);
    EXPECT_TRUE(panel->panel_open);
    EXPECT_TRUE(locked());
    advance(1.4f);
    EXPECT_FALSE(locked());
    for (int tag = 1; tag <= 5; ++tag)
        expectAt(tag, kOpenX[tag]);

    show<level_screen>();
    // One frame lets the level screen replace the play area. The global must be null by then, or a
    // later caller would reach a panel that is gone.
    frames(1);
    EXPECT_EQ(::Setting_Playarea, nullptr);
}

}  // namespace
