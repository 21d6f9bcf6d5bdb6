// Lifting the finger before a step is done: every tool of the treatment is
// let go once, early, and then used to the end from where it has gone back.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/spa/spa_fixture.h"

namespace spa_tests {
namespace {

// What an early lift must do besides sending the tool back. letGoEarly checks the marker left
// behind, the pinching and the plate straight after the lift; the marker that follows, the spray
// and the steam are checked only once the tool is back.
enum class Beside {
    Nothing,
    MarkerStays,      // the marker is left where the tool was let go
    MarkerFollows,    // the marker is sent to the release point, eased over 1 s
    PinchStops,       // as MarkerFollows, and the tweezers' pinching stops at once
    SprayFlung,       // the spray is thrown far right
    SteamFlung,       // the steam is sent far left
    PlateShowsSlice,  // the plate shows the slice again
    PlateKeepsSlice,  // the plate's slice stays hidden
};

// One early lift and what it must leave behind. The scene's sprites and counters are named by
// member pointers because the table exists before any scene does; they are applied to spa when the
// row is used.
struct Release {
    SpaStep step;
    eng::Sprite* S::*tool;
    int S::*held;
    // Not necessarily where the fly-in left the tool: the first cucumber slice flies in to x 630
    // but goes back to x 580.
    eng::Vec2 back;
    // Time the way back takes. The marker, spray and steam checks run 0.05 s after it, so a row
    // that uses them needs a time at least as long as their own movement.
    float seconds;
    Beside beside;
    const char* loop;  // the looping sound a new drag starts again
};

constexpr eng::Vec2 kNear{580, 512};
constexpr eng::Vec2 kFar{630, 512};

// Rows stand in the order of play, because the test walks them with one pointer beside its step
// loop. The cucumber step has two rows, one for each slice, so 15 steps use 16 rows.
const Release kReleases[] = {
    {SpaStep::Soap, &S::soap_tool, &S::soap_held, kNear, 0.5f, Beside::MarkerStays,
     "Cream_playing.mp3"},
    {SpaStep::Shower1, &S::shower1_tool, &S::shower1_held, kFar, 1.0f, Beside::SprayFlung,
     "shower.mp3"},
    {SpaStep::Towel1, &S::towel1_tool, &S::towel1_held, kNear, 0.5f, Beside::Nothing,
     "towel_playing.mp3"},
    {SpaStep::Blackhead, &S::blackhead_tool, &S::blackhead_held, kNear, 0.5f, Beside::Nothing,
     nullptr},
    {SpaStep::Pimple, &S::pimple_tool, &S::pimple_held, kFar, 1.0f, Beside::MarkerFollows, nullptr},
    {SpaStep::Tweezers, &S::tweezers_tool, &S::tweezers_held, kFar, 1.0f, Beside::PinchStops,
     nullptr},
    {SpaStep::Mask1, &S::mask1_tool, &S::mask1_held, kNear, 0.5f, Beside::MarkerStays,
     "Cream_playing.mp3"},
    {SpaStep::Shower2, &S::shower2_tool, &S::shower2_held, kFar, 1.0f, Beside::SprayFlung,
     "shower.mp3"},
    {SpaStep::Towel2, &S::towel2_tool, &S::towel2_held, kNear, 0.5f, Beside::Nothing,
     "towel_playing.mp3"},
    {SpaStep::Mask2, &S::mask2_tool, &S::mask2_held, kNear, 0.5f, Beside::MarkerStays,
     "Cream_playing.mp3"},
    {SpaStep::Shower3, &S::shower3_tool, &S::shower3_held, kFar, 1.0f, Beside::SprayFlung,
     "shower.mp3"},
    {SpaStep::Towel3, &S::towel3_tool, &S::towel3_held, kNear, 0.5f, Beside::Nothing,
     "towel_playing.mp3"},
    {SpaStep::Cucumber, &S::cucumber1_tool, &S::cucumber1_held, kNear, 0.5f,
     Beside::PlateShowsSlice, nullptr},
    {SpaStep::Cucumber, &S::cucumber2_tool, &S::cucumber2_held, kNear, 0.5f,
     Beside::PlateKeepsSlice, nullptr},
    {SpaStep::Steamer, &S::steamer_tool, &S::steamer_held, kFar, 1.0f, Beside::SteamFlung,
     "steam_playing.mp3"},
    {SpaStep::Towel4, &S::towel4_tool, &S::towel4_held, kNear, 0.5f, Beside::Nothing,
     "towel_playing.mp3"},
};

class EarlyReleaseTest : public SpaFixture {
protected:
    // Null for steps without a marker. letGoEarly reads the result only for the marker and pinch
    // cases, so a row given one of those needs its step listed here.
    eng::Sprite* markerOf(SpaStep step) {
        switch (step) {
            case SpaStep::Soap:
                return spa->soap_marker;
            case SpaStep::Shower1:
                return spa->shower1_marker;
            case SpaStep::Pimple:
                return spa->pimple_marker;
            case SpaStep::Tweezers:
                return spa->tweezers_marker;
            case SpaStep::Mask1:
                return spa->mask1_marker;
            case SpaStep::Shower2:
                return spa->shower2_marker;
            case SpaStep::Mask2:
                return spa->mask2_marker;
            case SpaStep::Shower3:
                return spa->shower3_marker;
            default:
                return nullptr;
        }
    }
    eng::ParticleSystem* carriedBy(SpaStep step) {
        switch (step) {
            case SpaStep::Shower1:
                return spa->shower1_particle;
            case SpaStep::Shower2:
                return spa->shower2_particle;
            case SpaStep::Shower3:
                return spa->shower3_particle;
            case SpaStep::Steamer:
                return spa->steam_particle;
            default:
                return nullptr;
        }
    }
    // Within a thousandth of a unit; used to show that a tool has not arrived yet.
    static bool near(eng::Vec2 a, eng::Vec2 b) { return (a - b).length() < 1e-3f; }

    // Holds the tool, moves it a little (clear of anything it works on) and
    // lets go.
    [[nodiscard]] ::testing::AssertionResult letGoEarly(const Release& r) {
        eng::Sprite* tool = spa->*r.tool;
        player->press(tool);
        if (spa->*r.held != 1) return ::testing::AssertionFailure() << "the tool is not held";
        // A shower taken at (630, 512) is let go at (638, 504), and its spray must then end at
        // (500638, 554).
        player->sweep(player->finger() + eng::Vec2(8, -8), 3);
        const eng::Vec2 letGo = tool->getPosition();
        if (letGo != player->finger()) {
            return ::testing::AssertionFailure() << "the tool does not follow the finger";
        }
        const bool strip = r.step == SpaStep::Blackhead;
        // Shown on purpose: were they hidden beforehand, a lift that wrongly hid them would look
        // the same as one that left them alone.
        if (strip) spa->closed_eyes->setVisible(true);  // the strip leaves them as they are
        // Taken after the drag, so the loop it started is not counted and the lift must produce
        // exactly the two events below.
        const size_t mark = audioMark();
        harness().clearLogs();
        player->lift();

        EXPECT_EQ(audioSince(mark), (std::vector<std::string>{"stop-effects", "effect ohono.mp3"}));
        EXPECT_EQ(spa->*r.held, 0);
        // Back at its starting value of 1, along with the tool no longer held.
        EXPECT_EQ(spa->loop_sound_guard, 1);
        EXPECT_EQ(spa->closed_eyes->isVisible(), strip);
        spa->closed_eyes->setVisible(false);
        EXPECT_EQ(logsStartingWith("x= ").size(), 1u);
        EXPECT_EQ(logsStartingWith("Shower_use =").size(), 1u);
        eng::Sprite* marker = markerOf(r.step);
        switch (r.beside) {
            case Beside::MarkerStays:
                expectAt(marker, letGo);
                break;
            case Beside::PinchStops:
                EXPECT_EQ(tool->getNumberOfRunningActions(), 1u);  // only the way back
                break;
            case Beside::PlateShowsSlice:
                EXPECT_TRUE(spa->plate_cucumber_1->isVisible());
                // The state does not fall back to 1 although the plate shows the slice, so
                // laySlice will not tap for it again and drags the one already out.
                EXPECT_EQ(spa->cucumber_state, 2);
                break;
            case Beside::PlateKeepsSlice:
                EXPECT_FALSE(spa->plate_cucumber_2->isVisible());
                EXPECT_EQ(spa->cucumber_state, 4);
                break;
            default:
                break;
        }

        // Brackets the arrival: a 0.5 s return is still under way at 0.4 s and over at 0.55 s, a 1
        // s return at 0.9 s and 1.05 s.
        advance(r.seconds - 0.1f);
        EXPECT_FALSE(near(tool->getPosition(), r.back));
        advance(0.15f);
        expectAt(tool, r.back);
        if (r.beside == Beside::MarkerFollows || r.beside == Beside::PinchStops)
            expectAt(marker, letGo);
        if (r.beside == Beside::SprayFlung)
            expectAt(carriedBy(r.step), letGo + eng::Vec2(500000, 50));
        if (r.beside == Beside::SteamFlung)
            expectAt(carriedBy(r.step), letGo + eng::Vec2(-400000, 40));
        advance(0.5f);
        return ::testing::AssertionSuccess();
    }
};

TEST_F(EarlyReleaseTest, EveryToolGoesBackToItsRestAndTheNextDragStartsItsSoundAgain) {
    ASSERT_TRUE(enterSpa());
    const Release* r = std::begin(kReleases);
    for (int s = 1; s <= kSpaStepCount; ++s) {
        const auto step = static_cast<SpaStep>(s);
        SCOPED_TRACE(s);
        if (step == SpaStep::Cucumber) {
            // Handled apart because takeFor does nothing without a button and offerOf names only
            // the second slice. The pairs must keep the order of the two cucumber rows.
            for (auto [slice, eye] : {std::pair{&S::cucumber1_tool, kLeftEye},
                                      std::pair{&S::cucumber2_tool, kRightEye}}) {
                player->tapAt(kAnywhere);
                advance(kFlyIn);
                ASSERT_TRUE(letGoEarly(*r++));
                player->laySlice(slice, eye);
            }
            // The second slice reaches 4 when the 3 s rest ends and the steamer is offered; 3.1 s
            // leaves a little room.
            ASSERT_TRUE(player->waitUntil([this] { return spa->cucumber2_held == 4; }, 3.1f));
        } else {
            player->takeFor(step);
            ASSERT_TRUE(letGoEarly(*r));
            // Set after the release, so a loop found below can only come from the second drag.
            const size_t mark = audioMark();
            // No second tap on the button: workStep presses the tool where it now lies, which
            // shows that it can be used from its resting place.
            ASSERT_TRUE(player->workStep(step));
            if (r->loop) {
                const std::vector<std::string> after = audioSince(mark);
                EXPECT_NE(std::find(after.begin(), after.end(),
                                    std::string("effect ") + r->loop + " loop"),
                          after.end());
            }
            ++r;
        }
        // Also clears the stop condition workStep set, which would otherwise still be in force
        // during the next early drag.
        player->settle();
    }
    // Every row was used, so the table and the steps played match in number.
    EXPECT_EQ(r, std::end(kReleases));
}

}  // namespace
}  // namespace spa_tests
