// The level screen: how it is entered and built, the rate lock, the mode
// buttons, the bubbles, the video button, the banner offset and the ways out.

#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "game/front/HelloWorld.h"
#include "game/level/Rate_Us_Popup_screen.h"
#include "tests/game/level/level_fixture.h"

namespace {

using level_tests::inputOn;
using level_tests::kOpenSpot;
using level_tests::LevelFixture;

// Drives the running level screen through taps, back presses and simulated time, and compares node
// state, logged lines, recorded sounds and host calls with what the screen should have done. A
// typical test starts with openLevel(), which fills `level`, then taps and steps time up to just
// before and just past the moment a delayed effect is due. Scene changes get a further frame
// before running<>() is asked, since the new scene is not in place at once. Sounds and host calls
// are counted, so an effect that fires twice fails as well as one that is missing.
class LevelScreenTest : public LevelFixture {};

TEST_F(LevelScreenTest, ThePlayButtonOpensItWithMusicAndAFullScreenAd) {
    launchToMainMenu();
    auto* menu = running<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    advance(0.6f);  // the play button has grown
    // Drops the lines logged while launching, so the progress lines gathered below stem from the
    // tap and the screen it opens.
    harness().clearLogs();
    tapCentre(menu->play_button);
    frames(1);
    ASSERT_NE(running<level_screen>(), nullptr);
    EXPECT_EQ(countEffect("play_btn.mp3"), 1u);
    EXPECT_EQ(harness().audio().currentMusic(), "QuillowSound.mp3");
    EXPECT_EQ(host.callCount("showFullAd"), 1u);
    EXPECT_TRUE(logged("Android full screen called"));
    // Kept in log order and compared as a whole: a missing, extra or reordered line fails, and so
    // would a line for 5 or 7, which the expected list leaves out.
    std::vector<std::string> progress;
    for (const std::string& line : harness().logs()) {
        if (line.ends_with("_level")) progress.push_back(line);
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"1_level", "2_level", "3_level", "4_level",
                                                  "6_level", "8_level"}));
}

TEST_F(LevelScreenTest, BuildsTheButtonsTapLayerAndLockMark) {
    ASSERT_TRUE(openLevel());
    struct Placed {
        const eng::Node* node;
        eng::Vec2 at;
    };
    // The lock mark shares the wardrobe button's coordinates because the screen starts locked
    // here; an unlocked screen would have it at (2000, 2000).
    for (const Placed& p : {Placed{level->spa_button, {186.718587f, 770.562195f}},
                            Placed{level->makeup_button, {586.666667f, 770.f}},
                            Placed{level->dressup_button, {374.239828f, 348.268951f}},
                            Placed{level->video_button, {700.430603f, 958.25061f}},
                            Placed{level->home_menu, {65, 940}},
                            Placed{level->lock_mark, {374.239828f, 348.268951f}}}) {
        EXPECT_NEAR(p.node->getPositionX(), p.at.x, 1e-3);
        EXPECT_NEAR(p.node->getPositionY(), p.at.y, 1e-3);
        EXPECT_EQ(p.node->getLocalZOrder(), 100);
    }
    EXPECT_EQ(level->spa_button->imageFile(), "Level-1.png");
    EXPECT_EQ(level->makeup_button->imageFile(), "Level-2.png");
    EXPECT_EQ(level->dressup_button->imageFile(), "Level-3.png");
    EXPECT_EQ(level->home_button->getTag(), 1);
    EXPECT_EQ(level->tap_layer->getLocalZOrder(), 500);
    EXPECT_EQ(level->tap_layer->getOpacity(), 0);
    EXPECT_EQ(level->tap_layer->getContentSize(), (eng::Size{3072, 1024}));
    EXPECT_EQ(level->tap_layer->getPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(level->getAnchorPoint(), (eng::Vec2{0.5f, 1.f}));
    EXPECT_EQ(level->bubble_count, 0);
    EXPECT_EQ(level->particle_kind, 0);

    // The buttons jump in place, each after its own pause of 1 to 5 s.
    float highest = 0;
    // Six seconds outlast the longest pause of 5 s, so at least one jump falls inside. The button
    // rests at y 770.56 and the peak may reach 775.6, a hop of about 5 units. Heights are sampled
    // once a frame and can miss the exact top, hence the looser lower bound of 773.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        frames(1);
        highest = std::max(highest, level->spa_button->getPositionY());
    }
    EXPECT_GT(highest, 773.f);
    EXPECT_LE(highest, 775.6f);
}

TEST_F(LevelScreenTest, FirstVisitIsLockedAndTheWardrobeButtonOpensThePopup) {
    ASSERT_TRUE(openLevel());
    EXPECT_EQ(level->dressup_button->getOpacity(), 180);
    EXPECT_EQ(level->lock_mark->getPosition(), level->dressup_button->getPosition());

    // A locked tap still plays the sound and sets particle_kind to 3, but it ends in the popup
    // instead of a burst and a scene change.
    tapCentre(level->dressup_button);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 1u);
    EXPECT_EQ(level->particle_kind, 3);
    const auto popups = childrenOf<Rate_Us_Popup_screen>(level);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->getLocalZOrder(), 100);

    // Longer than the roughly 3 s an unlocked wardrobe takes to open, so a change wrongly
    // scheduled by the locked tap would show by now.
    advance(3.5f);
    EXPECT_EQ(running<level_screen>(), level);
    EXPECT_FALSE(dressupOpened());
    EXPECT_TRUE(tapBursts().empty());
    EXPECT_EQ(level->dressup_button->getOpacity(), 180);
}

TEST_F(LevelScreenTest, RatingOpensTheWardrobeOnTheNextFrame) {
    ASSERT_TRUE(openLevel());
    tapCentre(level->dressup_button);
    auto* popup = childrenOf<Rate_Us_Popup_screen>(level).at(0);
    // The tap itself updates both the stored value and get_rateus_item; the button's look follows
    // from the watcher on a later frame, which is why the opacity is still 180 below.
    tapCentre(popup->rate_item);
    EXPECT_EQ(host.callCount("rateUs"), 1u);
    EXPECT_EQ(store().getIntegerForKey("chack_lock_level"), 2);
    EXPECT_EQ(get_rateus_item, 2);
    // The lock watcher has not run since.
    EXPECT_EQ(level->dressup_button->getOpacity(), 180);

    frames(1);
    EXPECT_EQ(level->dressup_button->getOpacity(), 255);
    EXPECT_EQ(level->lock_mark->getPosition(), (eng::Vec2{2000, 2000}));
    EXPECT_TRUE(logged("5"));

    advance(0.5f);
    // Taken once, before the tap: the button keeps jumping, and the burst is compared with the
    // touched point, not with wherever the button is by then.
    const eng::Vec2 at = worldCentre(level->dressup_button);
    tap(at);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 2u);
    EXPECT_EQ(childrenOf<Rate_Us_Popup_screen>(level).size(), 1u);  // no new popup
    advance(0.05f);
    EXPECT_TRUE(tapBursts().empty());
    advance(0.06f);
    const auto bursts = tapBursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->file(), "Complete_Star_Blue_Particle.plist");
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 5000);
    EXPECT_NEAR(bursts[0]->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(bursts[0]->getPositionY(), at.y, 1e-3);

    // The wardrobe waits longer than the other two modes: 0.05 + 0.06 + 2.75 = 2.86 s after the
    // tap it is still closed, and with 0.15 s more, at 3.01 s, the change is due.
    advance(2.75f);
    EXPECT_FALSE(dressupOpened());
    advance(0.15f);
    frames(1);
    EXPECT_TRUE(dressupOpened());
}

TEST_F(LevelScreenTest, AfterARestartTheRatingHoldsFromTheFirstFrameOn) {
    // Written and flushed before the launch, so that the game starts on a store that already holds
    // the rating.
    store().setIntegerForKey("chack_lock_level", 2);
    store().flush();
    launchToMainMenu();
    // The launch does not carry the stored 2 into get_rateus_item. That is why the first level
    // screen is built locked and is opened by its watcher.
    EXPECT_EQ(get_rateus_item, 1);

    // Built but not yet run, so the checks below see the state before any frame: opacity 180 and
    // the mark still on the button.
    eng::Scene* scene = level_screen::createScene();
    auto* fresh = dynamic_cast<level_screen*>(scene->getChildren().at(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->dressup_button->getOpacity(), 180);
    EXPECT_EQ(fresh->lock_mark->getPosition(), fresh->dressup_button->getPosition());
    harness().clearLogs();
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
    ASSERT_EQ(running<level_screen>(), fresh);
    EXPECT_EQ(countLogged("4.1"), 1u);
    EXPECT_EQ(fresh->dressup_button->getOpacity(), 255);
    EXPECT_EQ(fresh->lock_mark->getPosition(), (eng::Vec2{2000, 2000}));
    EXPECT_EQ(get_rateus_item, 2);

    // Later in the same run a new level screen is built open.
    harness().clearLogs();
    // This scene never runs. With get_rateus_item already 2, the open look has to come from
    // construction alone, without help from the watcher.
    eng::Scene* again = level_screen::createScene();
    auto* second = dynamic_cast<level_screen*>(again->getChildren().at(0));
    EXPECT_TRUE(logged("if(get_rateus_item==2)"));
    EXPECT_EQ(second->dressup_button->getOpacity(), 255);
    EXPECT_EQ(second->lock_mark->getPosition(), (eng::Vec2{2000, 2000}));
}

// One mode button and what its tap must lead to. The member pointers let a single test body serve
// several buttons; `opened` can be named from outside the fixture because those methods are public
// there. The wardrobe is no case here, as it has a lock and a longer wait.
struct ModeCase {
    const char* name;
    eng::Sprite* level_screen::*button;
    int kind;
    const char* burst;
    bool (LevelFixture::*opened)();
};

class ModeButton : public LevelFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButton, SoundsAtOnceBurstsAfterATenthAndChangesSceneAfterOneSecond) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(openLevel());
    const eng::Vec2 at = worldCentre(level->*c.button);
    tap(at);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 1u);
    EXPECT_EQ(level->particle_kind, c.kind);
    EXPECT_TRUE(inputOn());
    advance(0.05f);
    EXPECT_TRUE(tapBursts().empty());
    advance(0.05f);
    const auto bursts = tapBursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->file(), c.burst);
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 5000);
    EXPECT_NEAR(bursts[0]->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(bursts[0]->getPositionY(), at.y, 1e-3);

    advance(0.8f);  // 0.92 s since the touch
    EXPECT_FALSE((this->*c.opened)());
    advance(0.1f);
    frames(1);
    EXPECT_TRUE((this->*c.opened)());
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(SpaAndMakeup, ModeButton,
                         ::testing::Values(ModeCase{"spa", &level_screen::spa_button, 1,
                                                    "ExplodingRing.plist",
                                                    &LevelFixture::spaOpened},
                                           ModeCase{"makeup", &level_screen::makeup_button, 2,
                                                    "dress.plist", &LevelFixture::makeupOpened}),
                         [](const auto& info) { return std::string(info.param.name); });

// Spa is touched at 0 s and makeup at 0.5 s, so their changes are due at about 1 s and 1.5 s. Spa
// wins by coming due first, although the second touch still sounds and overwrites particle_kind
// with 2. The last second runs past 1.5 s to show that the makeup change does not replace the spa.
TEST_F(LevelScreenTest, TheFirstOfTwoModeTouchesWins) {
    ASSERT_TRUE(openLevel());
    tapCentre(level->spa_button);
    advance(0.5f);
    tapCentre(level->makeup_button);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 2u);
    EXPECT_EQ(level->particle_kind, 2);
    advance(0.5f);
    frames(1);
    EXPECT_TRUE(spaOpened());
    EXPECT_FALSE(makeupOpened());
    advance(1.f);  // the makeup change was still pending: it ended with the screen
    EXPECT_TRUE(spaOpened());
    EXPECT_FALSE(makeupOpened());
}

// The second touch sounds again but adds no second burst, and the scene change still comes about 1
// s after the touches: 0.3 + 0.7.
TEST_F(LevelScreenTest, TwoTouchesOnOneButtonWithinATenthGiveOneBurst) {
    ASSERT_TRUE(openLevel());
    tapCentre(level->spa_button);
    tapCentre(level->spa_button);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 2u);
    advance(0.3f);
    EXPECT_EQ(tapBursts().size(), 1u);
    harness().clearLogs();
    advance(0.7f);
    frames(1);
    EXPECT_TRUE(spaOpened());
}

TEST_F(LevelScreenTest, BubblesRiseForTenSecondsAndThenLeaveTheLayer) {
    ASSERT_TRUE(openLevel());
    const int n = nextBubble();
    ASSERT_EQ(n, 1);
    eng::Sprite* bubble = level->bubbles[1];
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(level->getChildByTag(1), bubble);
    EXPECT_EQ(bubble->imageFile(), "bubble.png");
    EXPECT_EQ(bubble->getOpacity(), 250);
    EXPECT_EQ(bubble->getLocalZOrder(), 0);
    const eng::Vec2 start = bubble->getPosition();
    EXPECT_TRUE(start.y == -300.f || start.y == -350.f);
    advance(5.f);  // halfway up to y 1500, above the screen
    // From -300 the midpoint is 600, from -350 it is 575. The rise is about 180 units a second, so
    // the tolerance of 3 is roughly one frame of movement.
    EXPECT_NEAR(bubble->getPositionY(), (start.y + 1500) / 2, 3.f);
    // One bubble at the start plus one about every half second: 1 + 5 / 0.5 = 11.
    EXPECT_NEAR(level->bubble_count, 11, 1);

    advance(5.1f);
    // Looked up afresh in the table and by tag: after 10.1 s `bubble` has left the layer and must
    // not be used any more. Bubble 2 came about half a second later, so it is still on its way.
    EXPECT_EQ(level->bubbles[1], nullptr);
    EXPECT_EQ(level->getChildByTag(1), nullptr);
    EXPECT_NE(level->bubbles[2], nullptr);
}

// One tap pops both bubbles under it. The newer goes first, so touched_bubble ends up holding the
// older tag. The popped image has to be checked before time moves on, because both table slots are
// null 0.25 s later; the last tap then finds nothing and the count stays at 2.
TEST_F(LevelScreenTest, OverlappingBubblesPopNewestFirstWithTwoSounds) {
    ASSERT_TRUE(openLevel());
    const int older = nextBubble();
    const int newer = nextBubble();
    placeBubble(older, kOpenSpot);
    placeBubble(newer, kOpenSpot);
    tap(kOpenSpot);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 2u);
    EXPECT_EQ(countLogged("bubble fuitu"), 2u);
    EXPECT_EQ(level->touched_bubble, older);  // popped last
    EXPECT_EQ(level->bubbles[newer]->imageFile(), "bubble1.png");

    advance(0.25f);  // parked off-screen, then gone
    EXPECT_EQ(level->bubbles[older], nullptr);
    EXPECT_EQ(level->bubbles[newer], nullptr);
    EXPECT_EQ(level->getChildByTag(older), nullptr);
    EXPECT_EQ(level->getChildByTag(newer), nullptr);
    tap(kOpenSpot);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 2u);
}

TEST_F(LevelScreenTest, AnotherChildNumberedLikeABubbleDoesNotPop) {
    ASSERT_TRUE(openLevel());
    // Already in the layer when the bubble with its number comes.
    eng::Sprite* stranger = eng::Sprite::create("bubble.png");
    stranger->setPosition(kOpenSpot);
    // The tag the next bubble will get, so two children of the layer share it from then on.
    stranger->setTag(level->bubble_count + 1);
    level->addChild(stranger);
    const int n = nextBubble();
    ASSERT_EQ(n, stranger->getTag());
    // Only the stranger is at this spot, the real bubble having just started below the screen.
    // Image and tag both match a bubble's, yet nothing may pop, so a bubble cannot be recognised
    // by its tag alone.
    tap(kOpenSpot);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 0u);
    placeBubble(n, kOpenSpot);
    tap(kOpenSpot);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 1u);
    EXPECT_EQ(level->touched_bubble, n);
}

// The bubble does not use up the touch: the same tap pops it and also reaches the mode button
// behind which it lies.
TEST_F(LevelScreenTest, ABubbleBehindAModeButtonPopsAndTheModeIsChosen) {
    ASSERT_TRUE(openLevel());
    const int n = nextBubble();
    const eng::Vec2 at = worldCentre(level->spa_button);
    placeBubble(n, at);
    tap(at);
    EXPECT_EQ(countEffect("Bubble_pop.mp3"), 1u);
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 1u);
    EXPECT_EQ(level->touched_bubble, n);
    EXPECT_EQ(level->particle_kind, 1);
}

TEST_F(LevelScreenTest, TheVideoButtonShutsAllInputForPointEightSeconds) {
    ASSERT_TRUE(openLevel());
    tapCentre(level->video_button);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
    EXPECT_TRUE(logged("showVideo"));
    EXPECT_FALSE(inputOn());

    // A sprite button, a menu button and the back key are tried in turn, as the shut-off has to
    // cover all three.
    tapCentre(level->spa_button);
    tap(65, 940);  // home, a menu button
    back();
    advance(0.7f);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 0u);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    EXPECT_EQ(running<level_screen>(), level);

    advance(0.15f);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(logged("You pressed back button"));  // lost, not delayed
    back();
    frames(1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

// The layer is scaled about its top edge, y 1024, and touches are lowered by 40 units, which is 40
// / 0.9 = 44.4 in the layer. Mode buttons compare the lowered point after conversion into the
// layer; bubbles and the video button compare it as it is. The taps below are chosen where drawing
// and touch area disagree.
TEST_F(LevelScreenTest, UnderTheBannerTouchesAreLoweredAndModeButtonsTestedInTheLayer) {
    host.setScaleLevel(0.9f);
    ASSERT_TRUE(openLevel());
    frames(5);
    // The coordinates that follow hold for this scale alone, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(level->getScaleY(), 0.9f);
    // Drawn on screen the spa button covers y 660.9 to 930.9, the video
    // button 919.8 to 1009.8.
    const float spaX = level->spa_button->getPositionX();

    // 665 is lowered to 625, which is 1024 - 399 / 0.9 = 580.7 in the layer, under the button's
    // lower edge of about 620.6.
    tap(spaX, 665);  // on the drawing, but 44.4 below it in the layer
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 0u);
    // 940 is lowered to 900, which is 1024 - 124 / 0.9 = 886.2 in the layer, inside the button's
    // 620.6 to 920.6.
    tap(spaX, 940);  // above the drawing: the layer's point is inside
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 1u);
    EXPECT_EQ(level->particle_kind, 1);

    // Bubbles and the video button get the lowered point unconverted.
    tap(740, 945);
    // 945 lies on the drawing, but lowered to 905 it falls just under the button's unscaled lower
    // edge, 958.25 - 50 = 908.25.
    EXPECT_EQ(countEffect("click.mp3"), 0u);
    // Lowered to 960, this one is within 908.25 to 1008.25.
    tap(740, 1000);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
}

TEST_F(LevelScreenTest, TheBackKeyLeadsToTheMainMenuSilently) {
    ASSERT_TRUE(openLevel());
    back();
    EXPECT_TRUE(logged("You pressed back button"));
    frames(1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
    EXPECT_EQ(countEffect("click.mp3"), 0u);
}

TEST_F(LevelScreenTest, TheHomeButtonClicksAndLeadsToTheMainMenu) {
    ASSERT_TRUE(openLevel());
    // The position of home_menu. Unlike the back key, this way out plays the click.
    tap(65, 940);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    frames(1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

}  // namespace
