#pragma once
// The sixteen tools of the spa (the cucumber step has two slices), in the
// order in which every touch handler walks them: what holds a tool, what
// works while it is dragged, and where it goes when the finger lifts early.

#include <array>

#include "game/spa/spa_step_table.h"
#include "game/spa/spa_tool_moves.h"

// What happens beside the tool when it is released before its step is done.
enum class SpaReleaseCompanion {
    None,
    PlaceMarker,       // the marker stays at the release point
    FlyMarker,         // the marker follows the tool's way back
    StopAndFlyMarker,  // the pinching stops first, then as FlyMarker
    FlingSpray,        // the shower's spray is thrown far out of sight
    FlingSteam,        // the steam is sent far out of sight
    ShowPlateSlice,    // the plate shows its slice again
    HidePlateSlice,    // the plate keeps its slice hidden
};

struct SpaToolRow {
    SpaStep step{};
    SpaSprite tool = nullptr;
    SpaState held = nullptr;
    // Working area: a marker that follows the tool at an unscaled offset, or
    // the tool's own box when there is none.
    SpaSprite marker = nullptr;
    eng::Vec2 marker_offset{};
    // What the tool works on or is laid onto, if it is one sprite.
    SpaSprite target = nullptr;
    bool hides_target = false;  // the later showers hide their face mask when clear
    // Spray that a shower carries beside it while held.
    SpaParticle spray = nullptr;
    SpaMoveHandler move = nullptr;
    // Early release.
    eng::Vec2 back_to{};
    float back_seconds = 0.f;
    SpaReleaseCompanion companion = SpaReleaseCompanion::None;
    SpaSprite plate_slice = nullptr;
    bool opens_eyes = true;
};

namespace spa_tools {

using S = spa_screen_playarea;
using C = SpaReleaseCompanion;
using spa_steps::kFarRest;
using spa_steps::kNearRest;

inline constexpr eng::Vec2 kPimpleReach{-40, 90};
inline constexpr eng::Vec2 kTweezersReach{-80, 0};
// A held shower carries its spray here, unscaled from the tool.
inline constexpr eng::Vec2 kSprayBeside{-50, 50};

inline constexpr std::array<SpaToolRow, 16> kRows{{
    {.step = SpaStep::Soap,
     .tool = &S::soap_tool,
     .held = &S::soap_held,
     .marker = &S::soap_marker,
     .target = &S::soap_lather,
     .move = moveCream,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .companion = C::PlaceMarker},
    {.step = SpaStep::Shower1,
     .tool = &S::shower1_tool,
     .held = &S::shower1_held,
     .marker = &S::shower1_marker,
     .target = &S::soap_lather,
     .spray = &S::shower1_particle,
     .move = moveShower,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::FlingSpray},
    {.step = SpaStep::Towel1,
     .tool = &S::towel1_tool,
     .held = &S::towel1_held,
     .move = moveTowel,
     .back_to = kNearRest,
     .back_seconds = 0.5f},
    // The strip never closes the eyes, so it leaves them as they are.
    {.step = SpaStep::Blackhead,
     .tool = &S::blackhead_tool,
     .held = &S::blackhead_held,
     .target = &S::blackheads,
     .move = moveBlackheadStrip,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .opens_eyes = false},
    {.step = SpaStep::Pimple,
     .tool = &S::pimple_tool,
     .held = &S::pimple_held,
     .marker = &S::pimple_marker,
     .marker_offset = kPimpleReach,
     .move = movePimpleRemover,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::FlyMarker},
    {.step = SpaStep::Tweezers,
     .tool = &S::tweezers_tool,
     .held = &S::tweezers_held,
     .marker = &S::tweezers_marker,
     .marker_offset = kTweezersReach,
     .move = moveTweezers,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::StopAndFlyMarker},
    {.step = SpaStep::Mask1,
     .tool = &S::mask1_tool,
     .held = &S::mask1_held,
     .marker = &S::mask1_marker,
     .target = &S::mask1_face,
     .move = moveCream,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .companion = C::PlaceMarker},
    {.step = SpaStep::Shower2,
     .tool = &S::shower2_tool,
     .held = &S::shower2_held,
     .marker = &S::shower2_marker,
     .target = &S::mask1_face,
     .hides_target = true,
     .spray = &S::shower2_particle,
     .move = moveShower,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::FlingSpray},
    {.step = SpaStep::Towel2,
     .tool = &S::towel2_tool,
     .held = &S::towel2_held,
     .move = moveTowel,
     .back_to = kNearRest,
     .back_seconds = 0.5f},
    {.step = SpaStep::Mask2,
     .tool = &S::mask2_tool,
     .held = &S::mask2_held,
     .marker = &S::mask2_marker,
     .target = &S::mask2_face,
     .move = moveCream,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .companion = C::PlaceMarker},
    {.step = SpaStep::Shower3,
     .tool = &S::shower3_tool,
     .held = &S::shower3_held,
     .marker = &S::shower3_marker,
     .target = &S::mask2_face,
     .hides_target = true,
     .spray = &S::shower3_particle,
     .move = moveShower,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::FlingSpray},
    {.step = SpaStep::Towel3,
     .tool = &S::towel3_tool,
     .held = &S::towel3_held,
     .move = moveTowel,
     .back_to = kNearRest,
     .back_seconds = 0.5f},
    {.step = SpaStep::Cucumber,
     .tool = &S::cucumber1_tool,
     .held = &S::cucumber1_held,
     .target = &S::eye_cucumber_left,
     .move = moveCucumberSlice,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .companion = C::ShowPlateSlice,
     .plate_slice = &S::plate_cucumber_1},
    {.step = SpaStep::Cucumber,
     .tool = &S::cucumber2_tool,
     .held = &S::cucumber2_held,
     .target = &S::eye_cucumber_right,
     .move = moveCucumberSlice,
     .back_to = kNearRest,
     .back_seconds = 0.5f,
     .companion = C::HidePlateSlice,
     .plate_slice = &S::plate_cucumber_2},
    {.step = SpaStep::Steamer,
     .tool = &S::steamer_tool,
     .held = &S::steamer_held,
     .move = moveSteamer,
     .back_to = kFarRest,
     .back_seconds = 1.0f,
     .companion = C::FlingSteam},
    {.step = SpaStep::Towel4,
     .tool = &S::towel4_tool,
     .held = &S::towel4_held,
     .move = moveTowel,
     .back_to = kNearRest,
     .back_seconds = 0.5f},
}};

// The cucumber step's end test runs between these two tools on every move.
inline constexpr int kLastSlice = 13;

}  // namespace spa_tools
