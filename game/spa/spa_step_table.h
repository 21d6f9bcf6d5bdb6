#pragma once
// The fifteen steps of the spa treatment, in order: how each is offered in the
// strip, what tapping its button does, and how it hands over to the next step
// once its tool's work is done.

#include <array>

#include "engine/base/geometry.h"
#include "game/spa/spa_screen_playarea.h"

enum class SpaStep : int {
    Soap = 1,
    Shower1,
    Towel1,
    Blackhead,
    Pimple,
    Tweezers,
    Mask1,
    Shower2,
    Towel2,
    Mask2,
    Shower3,
    Towel3,
    Cucumber,
    Steamer,
    Towel4,
    Finished,  // after the last towel: the settings panel opens
};
inline constexpr int kSpaStepCount = 15;

using SpaSprite = eng::Sprite* spa_screen_playarea::*;
using SpaParticle = eng::ParticleSystem* spa_screen_playarea::*;
using SpaState = int spa_screen_playarea::*;

// One tool a step hands out. Only the cucumber step has two (its slices).
struct SpaSlot {
    int offered = 0;  // state value while this tool is on offer
    int taken = 0;    // state value once it has been taken
    SpaSprite pulse = nullptr;
    SpaSprite tool = nullptr;
};

// What a tap on the offered button does in the strip.
enum class SpaStripReaction {
    StopPulse,
    // The pulse sprite leaves the strip while the tool is out; the soap also
    // stops its tap sprite.
    ParkPulse,
    ParkPulseAndStopTap,
    // The plate slice is gone from the plate.
    HidePulse,
};

enum class SpaGuard {
    None,
    Reenable,  // reenable_delay, 1.0 s
    Short,     // 0.8 s
};
inline constexpr float kSpaShortGuard = 0.8f;

struct SpaStepRow {
    SpaStep step{};
    SpaState state = nullptr;
    SpaSprite tap = nullptr;  // null: any touch takes the tool
    std::array<SpaSlot, 2> slots{};
    float pulse_low = 0.9f;
    float pulse_high = 1.0f;
    eng::Vec2 rest{};  // design point the tool flies to
    // Companions that fly with the tool to where it waited, the particle
    // shifted by an unscaled offset.
    SpaSprite marker = nullptr;
    SpaParticle particle = nullptr;
    eng::Vec2 particle_offset{};
    SpaStripReaction strip = SpaStripReaction::StopPulse;
    // Hand-over.
    const char* cheer_sound = nullptr;
    bool cheer = true;
    SpaGuard guard = SpaGuard::None;
    bool restart_guard = false;
    SpaStep next{};
    bool scroll = false;
    bool opens_eyes = true;
};

namespace spa_steps {

using S = spa_screen_playarea;
using R = SpaStripReaction;
using G = SpaGuard;

inline constexpr eng::Vec2 kFarRest{630, 512};
inline constexpr eng::Vec2 kNearRest{580, 512};
inline constexpr eng::Vec2 kSprayFromWait{-420, 50};
inline constexpr eng::Vec2 kSteamFromWait{-400, 40};

constexpr std::array<SpaSlot, 2> one(SpaSprite pulse, SpaSprite tool) {
    return {{{S::kOffered, S::kTaken, pulse, tool}, {}}};
}

inline constexpr std::array<SpaStepRow, kSpaStepCount> kRows{{
    {.step = SpaStep::Soap,
     .state = &S::soap_button_state,
     .tap = &S::soap_button_1,
     .slots = one(&S::soap_button_2, &S::soap_tool),
     .rest = kNearRest,
     .strip = R::ParkPulseAndStopTap,
     .cheer_sound = "ohwow.mp3",
     .guard = G::Reenable,
     .next = SpaStep::Shower1},
    {.step = SpaStep::Shower1,
     .state = &S::shower1_button_state,
     .tap = &S::shower1_button,
     .slots = one(&S::shower1_button, &S::shower1_tool),
     .rest = kFarRest,
     .marker = &S::shower1_marker,
     .particle = &S::shower1_particle,
     .particle_offset = kSprayFromWait,
     .cheer_sound = "cool.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Towel1},
    {.step = SpaStep::Towel1,
     .state = &S::towel1_button_state,
     .tap = &S::towel1_button,
     .slots = one(&S::towel1_button, &S::towel1_tool),
     .rest = kFarRest,
     .cheer_sound = "nice1.mp3",
     .guard = G::Short,
     .next = SpaStep::Blackhead,
     .scroll = true},
    {.step = SpaStep::Blackhead,
     .state = &S::blackhead_button_state,
     .tap = &S::blackhead_button,
     .slots = one(&S::blackhead_button, &S::blackhead_tool),
     .rest = kFarRest,
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Pimple,
     .opens_eyes = false},
    {.step = SpaStep::Pimple,
     .state = &S::pimple_button_state,
     .tap = &S::pimple_button,
     .slots = one(&S::pimple_button, &S::pimple_tool),
     .rest = kFarRest,
     .marker = &S::pimple_marker,
     .cheer_sound = "ohwow.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Tweezers},
    {.step = SpaStep::Tweezers,
     .state = &S::tweezers_button_state,
     .tap = &S::tweezers_button,
     .slots = one(&S::tweezers_button, &S::tweezers_tool),
     .rest = kFarRest,
     .marker = &S::tweezers_marker,
     .cheer_sound = "ohwow.mp3",
     .cheer = false,
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Mask1,
     .scroll = true},
    {.step = SpaStep::Mask1,
     .state = &S::mask1_button_state,
     .tap = &S::mask1_button_1,
     .slots = one(&S::mask1_button_2, &S::mask1_tool),
     .rest = kNearRest,
     .strip = R::ParkPulse,
     .cheer_sound = "ohwow.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Shower2},
    {.step = SpaStep::Shower2,
     .state = &S::shower2_button_state,
     .tap = &S::shower2_button,
     .slots = one(&S::shower2_button, &S::shower2_tool),
     .rest = kFarRest,
     .marker = &S::shower2_marker,
     .particle = &S::shower2_particle,
     .particle_offset = kSprayFromWait,
     .cheer_sound = "cool.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Towel2},
    {.step = SpaStep::Towel2,
     .state = &S::towel2_button_state,
     .tap = &S::towel2_button,
     .slots = one(&S::towel2_button, &S::towel2_tool),
     .rest = kFarRest,
     .cheer_sound = "nice1.mp3",
     .guard = G::Short,
     .next = SpaStep::Mask2,
     .scroll = true},
    {.step = SpaStep::Mask2,
     .state = &S::mask2_button_state,
     .tap = &S::mask2_button_1,
     .slots = one(&S::mask2_button_2, &S::mask2_tool),
     .rest = kNearRest,
     .strip = R::ParkPulse,
     .cheer_sound = "ohwow.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Shower3},
    {.step = SpaStep::Shower3,
     .state = &S::shower3_button_state,
     .tap = &S::shower3_button,
     .slots = one(&S::shower3_button, &S::shower3_tool),
     .rest = kFarRest,
     .marker = &S::shower3_marker,
     .particle = &S::shower3_particle,
     .particle_offset = kSprayFromWait,
     .cheer_sound = "cool.mp3",
     .guard = G::Reenable,
     .restart_guard = true,
     .next = SpaStep::Towel3},
    {.step = SpaStep::Towel3,
     .state = &S::towel3_button_state,
     .tap = &S::towel3_button,
     .slots = one(&S::towel3_button, &S::towel3_tool),
     .rest = kFarRest,
     .cheer_sound = "nice1.mp3",
     .guard = G::Short,
     .next = SpaStep::Cucumber,
     .scroll = true},
    // Any touch takes the slice on offer: first one, then the other.
    {.step = SpaStep::Cucumber,
     .state = &S::cucumber_state,
     .slots = {{{1, 2, &S::plate_cucumber_1, &S::cucumber1_tool},
                {3, 4, &S::plate_cucumber_2, &S::cucumber2_tool}}},
     .pulse_high = 1.1f,
     .rest = kFarRest,
     .strip = R::HidePulse,
     .guard = G::Short,
     .next = SpaStep::Steamer},
    {.step = SpaStep::Steamer,
     .state = &S::steamer_button_state,
     .tap = &S::steamer_button,
     .slots = one(&S::steamer_button, &S::steamer_tool),
     .pulse_high = 1.1f,
     .rest = kFarRest,
     .particle = &S::steam_particle,
     .particle_offset = kSteamFromWait,
     .cheer_sound = "ohwow.mp3",
     .cheer = false,
     .next = SpaStep::Towel4},
    {.step = SpaStep::Towel4,
     .state = &S::towel4_button_state,
     .tap = &S::towel4_button,
     .slots = one(&S::towel4_button, &S::towel4_tool),
     .rest = kFarRest,
     .cheer_sound = "nice1.mp3",
     .guard = G::Short,
     .next = SpaStep::Finished},
}};

}  // namespace spa_steps

constexpr const SpaStepRow& spaStep(SpaStep step) {
    return spa_steps::kRows[static_cast<int>(step) - 1];
}

// Every row sits at its own step's place.
static_assert([] {
    for (int i = 0; i < kSpaStepCount; ++i)
        if (static_cast<int>(spa_steps::kRows[i].step) != i + 1) return false;
    return true;
}());
