// The spa as it starts, how it is entered and left, the taps that take a
// tool and those that do nothing, and the banner offset of its touches.

#include "engine/scene/layer.h"
#include "game/app/shared_state.h"
#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class SpaSceneTest : public SpaFixture {};

constexpr eng::Vec2 kWait{1000, 512};

TEST_F(SpaSceneTest, StartsWithOnlyTheSoapOnOfferEvenWhenEnteredWithInputOff) {
    launch();
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    eng::Director::getInstance()->replaceScene(S::createScene());
    frames(1);
    spa = running<S>();
    ASSERT_NE(spa, nullptr);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(spa->reenable_delay, 1.0f);
    EXPECT_EQ(spa->getAnchorPoint(), (eng::Vec2{0.5f, 1.f}));

    EXPECT_EQ(spa->soap_button_state, 1);
    EXPECT_TRUE(pulsing(spa->soap_button_2));
    EXPECT_FALSE(pulsing(spa->soap_button_1));
    for (int S::*state :
         {&S::shower1_button_state, &S::towel1_button_state, &S::blackhead_button_state,
          &S::pimple_button_state, &S::tweezers_button_state, &S::mask1_button_state,
          &S::shower2_button_state, &S::towel2_button_state, &S::mask2_button_state,
          &S::shower3_button_state, &S::towel3_button_state, &S::cucumber_state,
          &S::steamer_button_state, &S::towel4_button_state, &S::soap_held, &S::cucumber2_held})
        EXPECT_EQ(spa->*state, 0);
    EXPECT_EQ(spa->loop_sound_guard, 1);

    // Tools wait right of the screen, the soap alone under the strip.
    for (auto* tool :
         {spa->soap_tool, spa->shower1_tool, spa->towel1_tool, spa->blackhead_tool,
          spa->pimple_tool, spa->tweezers_tool, spa->mask1_tool, spa->shower2_tool,
          spa->towel2_tool, spa->mask2_tool, spa->shower3_tool, spa->towel3_tool,
          spa->cucumber1_tool, spa->cucumber2_tool, spa->steamer_tool, spa->towel4_tool}) {
        expectAt(tool, kWait);
        EXPECT_EQ(tool->getLocalZOrder(), tool == spa->soap_tool ? 0 : 500);
    }
    expectAt(spa->steam_particle, {1000, 312});
    EXPECT_EQ(spa->steam_particle->getLocalZOrder(), 501);
    expectAt(spa->shower1_marker, {414.948761f, -2000});
    EXPECT_EQ(spa->shower1_tool->getAnchorPoint(), (eng::Vec2{0.5f, 0.8f}));
    EXPECT_EQ(spa->brow_hair_right_3->getRotation(), 180.f);

    // The face: pimples, blackheads and stray hairs on it; the layers and
    // drops not yet.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(spa->water_drops[i]->getScaleX(), 0.f);
    EXPECT_EQ(spa->water_drops[0], nullptr);
    EXPECT_EQ(spa->pimples[0], nullptr);
    expectAt(spa->pimples[6], {407.960205f, 740.414612f});
    for (auto* layer : {spa->soap_lather, spa->mask1_face, spa->mask2_face})
        EXPECT_EQ(layer->getOpacity(), 0);
    for (auto* hidden : {spa->closed_eyes, spa->eye_cucumber_left, spa->eye_cucumber_right,
                         spa->soap_marker, spa->pimple_marker, spa->tweezers_marker})
        EXPECT_FALSE(hidden->isVisible());

    // The strip above the face and the panel, the panel kept in the global.
    EXPECT_EQ(spa->tool_strip->getLocalZOrder(), 100);
    EXPECT_EQ(spa->tool_strip->getPosition(), (eng::Vec2{0, 10}));
    EXPECT_EQ(spa->tool_strip->getOpacity(), 0);
    EXPECT_EQ(spa->blackhead_button->getParent(), spa->tool_strip);
    expectAt(spa->blackhead_button, {913, 130.549347f});
    expectAt(spa->towel4_button, {3737, 130});
    ASSERT_NE(::Setting_Playarea, nullptr);
    EXPECT_EQ(::Setting_Playarea->getParent(), spa);
    EXPECT_EQ(::Setting_Playarea->getLocalZOrder(), 5);
    EXPECT_FALSE(::Setting_Playarea->panel_open);
}

TEST_F(SpaSceneTest, OnlyTheOfferedButtonTakesItsToolAndOnlyOnce) {
    ASSERT_TRUE(enterSpa());
    player->tapOn(spa->shower1_button);    // a later step
    player->tapOn(spa->blackhead_button);  // off screen, in the next group
    frames(1);
    EXPECT_EQ(spa->shower1_button_state, 0);
    EXPECT_EQ(spa->shower1_tool->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(spa->soap_tool->getNumberOfRunningActions(), 0u);

    player->tapOn(spa->soap_button_1);
    EXPECT_EQ(spa->soap_button_state, 2);
    EXPECT_FALSE(pulsing(spa->soap_button_2));
    expectAt(spa->soap_button_2, {150, -1000});
    advance(0.5f);
    player->tapOn(spa->soap_button_1);  // taken already: nothing more flies
    EXPECT_EQ(spa->soap_tool->getNumberOfRunningActions(), 1u);
    advance(0.55f);
    expectAt(spa->soap_tool, {580, 512});

    // "Shower_Panel" and "Shower_use" follow every touch.
    EXPECT_TRUE(logged("Shower_Panel =0"));
    EXPECT_TRUE(logged("Shower_use =0"));
}

TEST_F(SpaSceneTest, TheFlyInOfAShowerBringsItsMarkerAndSprayAlong) {
    ASSERT_TRUE(enterAt(SpaStep::Shower1));
    player->tapOn(spa->shower1_button);
    advance(1.05f);
    expectAt(spa->shower1_tool, {630, 512});
    expectAt(spa->shower1_marker, kWait);
    expectAt(spa->shower1_particle, {580, 562});
    // Held, the spray moves beside it at once.
    player->press(spa->shower1_tool);
    EXPECT_EQ(spa->shower1_held, 1);
    expectAt(spa->shower1_particle, {580, 562});
    EXPECT_TRUE(logged("Shower_use =1"));
}

TEST_F(SpaSceneTest, TheBackKeyLeadsToTheLevelScreenExceptDuringAGuard) {
    ASSERT_TRUE(enterAt(SpaStep::Shower1));
    ASSERT_TRUE(player->playStep(SpaStep::Shower1));
    back();  // the shower's guard holds every key
    frames(2);
    EXPECT_EQ(running<S>(), spa);
    advance(1.1f);
    harness().clearLogs();
    back();
    frames(1);
    EXPECT_TRUE(logged("You pressed back button"));
    EXPECT_NE(running<level_screen>(), nullptr);
}

TEST_F(SpaSceneTest, WithTheBannerShownTouchesAreTestedThirtyUnitsLower) {
    host.setScaleLevel(0.9f);
    ASSERT_TRUE(enterSpa());
    frames(4);  // asked, answered, scaled
    ASSERT_EQ(scale_view, 0.9f);
    EXPECT_FLOAT_EQ(spa->getScaleY(), 0.9f);
    player->takeTool(spa->soap_button_1);
    ASSERT_EQ(spa->soap_button_state, 2);

    // The soap's box reaches y 572; a touch at 592 is taken for one at 562.
    player->press({580, 592});
    EXPECT_EQ(spa->soap_held, 1);
    player->moveFinger({400, 650});
    expectAt(spa->soap_tool, {400, 650});  // where the finger is, uncorrected
    player->lift();
    EXPECT_EQ(spa->soap_held, 0);

    // Without the correction the same touch misses.
    advance(0.6f);
    scale_view = 1.0f;
    player->press({580, 592});
    EXPECT_EQ(spa->soap_held, 0);
}

}  // namespace
}  // namespace spa_tests
