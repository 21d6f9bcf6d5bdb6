// The whole treatment played by touches only, step by step: what each step
// leaves on the face, how it hands over (sounds, cheer, guard, next offer),
// the four scrolls and the settings panel opening at the end.

#include <string>
#include <vector>

#include "game/settings/Setting_Playarea.h"
#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

class TreatmentTest : public SpaFixture {
protected:
    void expectDrops(int first, int last, float scale) {
        for (int i = first; i <= last; ++i)
            EXPECT_EQ(spa->water_drops[i]->getScaleX(), scale) << "drop " << i;
    }
    void expectEndState(SpaStep step);
};

struct HandOver {
    SpaStep step;
    std::vector<std::string> sounds;  // the last audio events, in order
    bool cheer;
    float guard;  // seconds; 0: input stays on
    int S::*next_state;
    int next_value;
    eng::Sprite* S::*next_pulse;
    int group_after;  // the strip's group on screen once it has settled, 0 to 4
};

const std::vector<std::string> kOhwow{"stop-effects", "effect ohwow.mp3"};
const std::vector<std::string> kCheer{"effect Particle_sound.mp3"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kCool{"stop-effects", "effect cool.mp3"};
const std::vector<std::string> kNice{"stop-effects", "effect nice1.mp3"};

const std::vector<HandOver> kHandOvers{
    {SpaStep::Soap, kOhwow + kCheer, true, 1.0f, &S::shower1_button_state, 1, &S::shower1_button,
     0},
    {SpaStep::Shower1, kCool + kCheer, true, 1.0f, &S::towel1_button_state, 1, &S::towel1_button,
     0},
    {SpaStep::Towel1, kNice + kCheer, true, 0.8f, &S::blackhead_button_state, 1,
     &S::blackhead_button, 1},
    {SpaStep::Blackhead, kCheer, true, 1.0f, &S::pimple_button_state, 1, &S::pimple_button, 1},
    {SpaStep::Pimple, kOhwow + kCheer, true, 1.0f, &S::tweezers_button_state, 1,
     &S::tweezers_button, 1},
    {SpaStep::Tweezers, kOhwow, false, 1.0f, &S::mask1_button_state, 1, &S::mask1_button_2, 2},
    {SpaStep::Mask1, kOhwow + kCheer, true, 1.0f, &S::shower2_button_state, 1, &S::shower2_button,
     2},
    {SpaStep::Shower2, kCool + kCheer, true, 1.0f, &S::towel2_button_state, 1, &S::towel2_button,
     2},
    {SpaStep::Towel2, kNice + kCheer, true, 0.8f, &S::mask2_button_state, 1, &S::mask2_button_2, 3},
    {SpaStep::Mask2, kOhwow + kCheer, true, 1.0f, &S::shower3_button_state, 1, &S::shower3_button,
     3},
    {SpaStep::Shower3, kCool + kCheer, true, 1.0f, &S::towel3_button_state, 1, &S::towel3_button,
     3},
    {SpaStep::Towel3, kNice + kCheer, true, 0.8f, &S::cucumber_state, 1, &S::plate_cucumber_1, 4},
    {SpaStep::Cucumber, kCheer, true, 0.8f, &S::steamer_button_state, 1, &S::steamer_button, 4},
    {SpaStep::Steamer, kOhwow, false, 0.f, &S::towel4_button_state, 1, &S::towel4_button, 4},
    // The panel's own tap sound follows: it opens as if its toggle were touched.
    {SpaStep::Towel4, kNice + kCheer + std::vector<std::string>{"effect tap_sound.mp3"}, true, 0.8f,
     nullptr, 0, nullptr, 4},
};

constexpr eng::Vec2 kWait{1000, 512};
constexpr eng::Vec2 kCreamDone{154.376724f, -2000};
constexpr eng::Vec2 kTowelDone{665.53717f, -2000};

void TreatmentTest::expectEndState(SpaStep step) {
    switch (step) {
        case SpaStep::Soap:
            EXPECT_EQ(spa->soap_lather->getOpacity(), 255);
            EXPECT_EQ(spa->soap_held, S::kDone);
            expectAt(spa->soap_tool, kCreamDone);
            expectAt(spa->soap_marker, kCreamDone);
            expectAt(spa->soap_button_2, {140.399704f, 95.598526f});
            break;
        case SpaStep::Shower1:
            EXPECT_EQ(spa->soap_lather->getOpacity(), 0);
            EXPECT_TRUE(spa->soap_lather->isVisible());
            expectDrops(1, 10, 1.f);
            EXPECT_EQ(spa->shower1_button_state, S::kShowerDone);
            EXPECT_EQ(spa->shower1_held, S::kDone);
            expectAt(spa->shower1_tool, kWait);
            expectAt(spa->shower1_particle, kWait);
            expectAt(spa->shower1_marker, {414.948761f, 512});
            break;
        case SpaStep::Towel1:
        case SpaStep::Towel2:
        case SpaStep::Towel3:
        case SpaStep::Towel4:
            expectDrops(1, 10, 0.f);
            break;
        case SpaStep::Blackhead:
            expectAt(spa->blackheads, {2000, 2000});
            expectAt(spa->blackhead_tool, kWait);
            break;
        case SpaStep::Pimple:
            for (int i = 1; i <= 6; ++i)
                EXPECT_EQ(spa->pimples[i]->getScaleX(), 0.f) << "pimple " << i;
            expectAt(spa->pimple_tool, kWait);
            expectAt(spa->pimple_marker, kWait);
            break;
        case SpaStep::Tweezers:
            for (auto* hair : {spa->brow_hair_left_1, spa->brow_hair_left_3, spa->brow_hair_right_3,
                               spa->brow_hair_right_1})
                EXPECT_EQ(hair->getScaleX(), 0.f);
            expectAt(spa->tweezers_tool, kWait);
            expectAt(spa->tweezers_marker, kWait);
            EXPECT_EQ(spa->tweezers_tool->getNumberOfRunningActions(), 0u);
            break;
        case SpaStep::Mask1:
            EXPECT_EQ(spa->mask1_face->getOpacity(), 255);
            expectAt(spa->mask1_tool, kCreamDone);
            expectAt(spa->mask1_button_2, {1696, 100});
            break;
        case SpaStep::Shower2:
            EXPECT_EQ(spa->mask1_face->getOpacity(), 0);
            EXPECT_FALSE(spa->mask1_face->isVisible());
            expectDrops(1, 10, 1.f);
            EXPECT_EQ(spa->shower2_button_state, S::kShowerDone);
            break;
        case SpaStep::Mask2:
            EXPECT_EQ(spa->mask2_face->getOpacity(), 255);
            expectAt(spa->mask2_button_2, {2464, 100});
            break;
        case SpaStep::Shower3:
            EXPECT_FALSE(spa->mask2_face->isVisible());
            EXPECT_EQ(spa->shower3_button_state, S::kShowerDone);
            break;
        case SpaStep::Cucumber:
            EXPECT_EQ(spa->cucumber_state, 4);
            EXPECT_EQ(spa->cucumber1_held, S::kDone);
            EXPECT_EQ(spa->cucumber2_held, 4);
            EXPECT_TRUE(spa->eye_cucumber_left->isVisible());
            expectAt(spa->eye_cucumber_left, {2000, 2000});
            expectAt(spa->eye_cucumber_right, {2000, 2000});
            EXPECT_FALSE(spa->plate_cucumber_1->isVisible());
            EXPECT_FALSE(spa->plate_cucumber_2->isVisible());
            break;
        case SpaStep::Steamer:
            expectDrops(1, 6, 1.f);
            expectDrops(7, 10, 0.f);
            expectAt(spa->steamer_tool, kWait);
            expectAt(spa->steam_particle, {1000, 312});
            break;
        case SpaStep::Finished:
            break;
    }
    switch (step) {
        case SpaStep::Towel1:
        case SpaStep::Towel2:
        case SpaStep::Towel3:
        case SpaStep::Towel4:
            for (auto* towel :
                 {spa->towel1_tool, spa->towel2_tool, spa->towel3_tool, spa->towel4_tool})
                if (towel->getPositionY() < 0) expectAt(towel, kTowelDone);
            break;
        default:
            break;
    }
    EXPECT_FALSE(spa->closed_eyes->isVisible());
    EXPECT_EQ(spa->loop_sound_guard, S::kLoopMayStart);
}

TEST_F(TreatmentTest, PlayedByTouchFromSoapToTheLastTowel) {
    ASSERT_TRUE(enterSpa());
    int towelsDone = 0;
    for (const HandOver& h : kHandOvers) {
        SCOPED_TRACE(static_cast<int>(h.step));
        eng::ParticleSystem* previousCheer = spa->completion_particle;
        const double start = harness().time();
        ASSERT_TRUE(player->playStep(h.step));
        const std::vector<std::string> sounds = audioSince(0);
        ASSERT_GE(sounds.size(), h.sounds.size());
        EXPECT_EQ(std::vector<std::string>(sounds.end() - h.sounds.size(), sounds.end()), h.sounds);
        if (h.cheer) {
            ASSERT_NE(spa->completion_particle, nullptr);
            EXPECT_NE(spa->completion_particle, previousCheer);
            EXPECT_EQ(spa->completion_particle->file(), "attrection_star.plist");
            expectAt(spa->completion_particle, {384, 600});
        } else {
            EXPECT_EQ(burstsOf("attrection_star.plist"), 0u);
        }
        expectEndState(h.step);
        if (h.step == SpaStep::Steamer) {
            EXPECT_GE(harness().time() - start, kFlyIn + 2.0);
        }
        if (h.next_state) {
            EXPECT_EQ(spa->*h.next_state, h.next_value);
            EXPECT_TRUE(pulsing(spa->*h.next_pulse));
        }
        if (h.guard > 0) {
            expectGuard(h.guard);
        } else {
            EXPECT_TRUE(inputOn());
        }
        player->settle();
        EXPECT_NEAR(spa->tool_strip->getPositionX(), -768.f * h.group_after, 1e-3);
        EXPECT_NEAR(spa->tool_strip->getPositionY(), 10.f, 1e-3);
        if (h.step == SpaStep::Towel1 || h.step == SpaStep::Towel2 || h.step == SpaStep::Towel3)
            ++towelsDone;
    }
    EXPECT_EQ(towelsDone, 3);

    // The treatment is over: the panel has slid out, nothing is on offer and
    // every tool is out of sight.
    ASSERT_NE(::Setting_Playarea, nullptr);
    EXPECT_TRUE(::Setting_Playarea->panel_open);
    for (int S::*state :
         {&S::soap_button_state, &S::shower1_button_state, &S::towel1_button_state,
          &S::blackhead_button_state, &S::pimple_button_state, &S::tweezers_button_state,
          &S::mask1_button_state, &S::shower2_button_state, &S::towel2_button_state,
          &S::mask2_button_state, &S::shower3_button_state, &S::towel3_button_state,
          &S::cucumber_state, &S::steamer_button_state, &S::towel4_button_state})
        EXPECT_NE(spa->*state, 1);
    for (auto* tool :
         {spa->soap_tool, spa->shower1_tool, spa->towel1_tool, spa->blackhead_tool,
          spa->pimple_tool, spa->tweezers_tool, spa->mask1_tool, spa->shower2_tool,
          spa->towel2_tool, spa->mask2_tool, spa->shower3_tool, spa->towel3_tool,
          spa->cucumber1_tool, spa->cucumber2_tool, spa->steamer_tool, spa->towel4_tool})
        EXPECT_TRUE(outOfSight(tool)) << tool->imageFile();
    // The cheers and puffs have all faded and left the scene.
    advance(2.5f);
    EXPECT_EQ(burstsOf("attrection_star.plist"), 0u);
    EXPECT_EQ(burstsOf("eyebrow.plist"), 0u);
    EXPECT_EQ(spa->completion_particle, nullptr);
    EXPECT_EQ(spa->eyebrow_particle, nullptr);
}

}  // namespace
}  // namespace spa_tests
