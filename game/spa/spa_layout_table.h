#pragma once
// Where everything of the spa lies when the scene starts: the face and the
// tools in the layer, in the order they are added, and the buttons of the
// tool strip. Tools wait right of the screen at (1000, 512) until their
// button is tapped; the shower markers wait below it.

#include <array>

#include "engine/base/geometry.h"
#include "game/spa/spa_step_table.h"

enum class SpaNodeStart {
    Shown,
    Hidden,
    Transparent,  // opacity 0
    Turned,       // rotated 180 degrees
    HeldLow,      // anchor point (0.5, 0.8): the shower head is what works
};

// A row adds one node, or the group of pimples or of water drops.
enum class SpaNodeKind { Sprite, Particle, Pimples, WaterDrops };

struct SpaNodeRow {
    SpaNodeKind kind = SpaNodeKind::Sprite;
    SpaSprite sprite = nullptr;
    SpaParticle particle = nullptr;
    const char* file = nullptr;
    eng::Vec2 at{};     // design point
    float scale = 1.f;  // times the design scale
    int z = 0;
    SpaNodeStart start = SpaNodeStart::Shown;
    eng::Vec2 shift{};  // unscaled, added to the placed point
};

struct SpaStripRow {
    SpaSprite sprite = nullptr;
    const char* file = nullptr;
    eng::Vec2 at{};            // design point in the strip
    bool past_screen = false;  // x is unscaled, right of the visible width
};

namespace spa_layout {

using S = spa_screen_playarea;
using K = SpaNodeKind;
using N = SpaNodeStart;

inline constexpr eng::Vec2 kToolWait{1000, 512};
inline constexpr eng::Vec2 kMarkerWait{414.948761f, -2000};
inline constexpr eng::Vec2 kFace{383.001221f, 578.890137f};
inline constexpr eng::Vec2 kPimpleWait{-2000, -2000};
inline constexpr int kToolZ = 500;
inline constexpr int kSteamZ = 501;
inline constexpr int kStripZ = 100;
inline constexpr int kSettingsZ = 5;
inline constexpr const char* kStar = "1471709227_Star Red.png";
inline constexpr const char* kDot = "Pimple-Dots'.png";
inline constexpr const char* kSlice = "Right Cuce Use.png";

constexpr SpaNodeRow sprite(SpaSprite field, const char* file, eng::Vec2 at, float scale = 1,
                            int z = 0, SpaNodeStart start = SpaNodeStart::Shown) {
    return {.kind = K::Sprite,
            .sprite = field,
            .file = file,
            .at = at,
            .scale = scale,
            .z = z,
            .start = start};
}
constexpr SpaNodeRow particles(SpaParticle field, const char* file, eng::Vec2 at, int z,
                               eng::Vec2 shift = {}) {
    return {.kind = K::Particle, .particle = field, .file = file, .at = at, .z = z, .shift = shift};
}
constexpr SpaNodeRow group(SpaNodeKind kind, const char* file) {
    return {.kind = kind, .file = file};
}

inline constexpr std::array<SpaNodeRow, 45> kNodes{{
    sprite(&S::background, "spa_I Pad Size.png", {384, 512}),
    sprite(&S::character, "spa_character.png", {381.004486f, 474.062347f}),
    sprite(&S::closed_eyes, "Close-eyes.png", {375.014343f, 621.819641f}, 1, 0, N::Hidden),
    sprite(&S::head_towel, "Towel.png", {369.0242f, 819.494934f}),
    sprite(&S::brow_hair_left_1, "Hair-1_Left-Eye-Brow'.png", {302.134033f, 688.709717f}),
    sprite(&S::brow_hair_left_3, "hair-3_Left-Eye-Brow.png", {246.225861f, 698.693359f}),
    sprite(&S::brow_hair_right_3, "Hair-3_Right-Eye-Brow.png", {501.806061f, 699.691711f}, 1, 0,
           N::Turned),
    sprite(&S::brow_hair_right_1, "Hair-1_Right-Wyw-Brow.png", {445.897919f, 699.554016f}),
    group(K::Pimples, kDot),
    sprite(&S::blackheads, "Blackheads-use-1.png", {377.011047f, 533.963989f}),
    sprite(&S::panel_background, "Penal.png", {384, 89.693642f}),
    group(K::WaterDrops, "Water_Drop.png"),
    sprite(&S::soap_lather, "Soap_Mask.png", kFace, 1, 0, N::Transparent),
    sprite(&S::soap_marker, kStar, kToolWait, 1, 0, N::Hidden),
    sprite(&S::soap_tool, "Soap-use.png", kToolWait),
    sprite(&S::shower1_marker, kStar, kMarkerWait, 0.6f, kToolZ, N::Hidden),
    particles(&S::shower1_particle, "shower_particle.plist", kToolWait, kToolZ),
    sprite(&S::shower1_tool, "Shower-use.png", kToolWait, 1, kToolZ, N::HeldLow),
    sprite(&S::towel1_tool, "Towel-use.png", kToolWait, 1, kToolZ),
    sprite(&S::blackhead_tool, "Blackheads-use-2.png", kToolWait, 1, kToolZ),
    sprite(&S::pimple_marker, kDot, kToolWait, 1, kToolZ, N::Hidden),
    sprite(&S::pimple_tool, "Pimple Remover_Use.png", kToolWait, 1, kToolZ),
    sprite(&S::tweezers_marker, kDot, kToolWait, 0.8f, kToolZ, N::Hidden),
    sprite(&S::tweezers_tool, "Twizzer_use 1.png", kToolWait, 1, kToolZ),
    sprite(&S::mask1_face, "Mask-1.png", kFace, 1, 0, N::Transparent),
    sprite(&S::mask1_marker, kDot, kToolWait, 0.8f, kToolZ, N::Hidden),
    sprite(&S::mask1_tool, "Mask-1-use.png", kToolWait, 1, kToolZ),
    sprite(&S::shower2_marker, kStar, kMarkerWait, 0.6f, kToolZ, N::Hidden),
    particles(&S::shower2_particle, "shower_particle.plist", kToolWait, kToolZ),
    sprite(&S::shower2_tool, "Shower-use.png", kToolWait, 1, kToolZ, N::HeldLow),
    sprite(&S::towel2_tool, "Towel-use.png", kToolWait, 1, kToolZ),
    sprite(&S::mask2_face, "Mask-2.png", kFace, 1, 0, N::Transparent),
    sprite(&S::mask2_marker, kDot, kToolWait, 0.8f, kToolZ, N::Hidden),
    sprite(&S::mask2_tool, "Mask-2-use.png", kToolWait, 1, kToolZ),
    sprite(&S::shower3_marker, kStar, kMarkerWait, 0.6f, kToolZ, N::Hidden),
    particles(&S::shower3_particle, "shower_particle.plist", kToolWait, kToolZ),
    sprite(&S::shower3_tool, "Shower-use.png", kToolWait, 1, kToolZ, N::HeldLow),
    sprite(&S::towel3_tool, "Towel-use.png", kToolWait, 1, kToolZ),
    sprite(&S::eye_cucumber_left, kSlice, {279.171753f, 616.82782f}, 1, kToolZ, N::Hidden),
    sprite(&S::eye_cucumber_right, kSlice, {474.850372f, 616.82782f}, 1, kToolZ, N::Hidden),
    sprite(&S::cucumber1_tool, kSlice, kToolWait, 1, kToolZ),
    sprite(&S::cucumber2_tool, kSlice, kToolWait, 1, kToolZ),
    sprite(&S::steamer_tool, "Stemer.png", kToolWait, 1, kToolZ),
    // The steam waits under the steamer.
    particles(&S::steam_particle, "steam.plist", kToolWait, kSteamZ, {0, -200}),
    sprite(&S::towel4_tool, "Towel-use.png", kToolWait, 1, kToolZ),
}};

inline constexpr std::array<eng::Vec2, 7> kPimples{{
    {},
    {253.214417f, 550.714722f},
    {296.14389f, 440.831116f},
    {496.814331f, 550.729431f},
    {436.912689f, 445.904907f},
    {392.984833f, 590.673706f},
    {407.960205f, 740.414612f},
}};

inline constexpr std::array<eng::Vec2, 11> kWaterDrops{{
    {},
    {318.107819f, 708.513f},
    {383.999573f, 705.517883f},
    {454.883179f, 714.503174f},
    {505.79953f, 504.847534f},
    {463.868408f, 436.958984f},
    {330.088135f, 409.004913f},
    {270.186523f, 464.913086f},
    {299.138977f, 532.801575f},
    {381.004486f, 530.804871f},
    {377.011047f, 626.647461f},
}};

// The strip itself lies at (0, 10), unscaled. Five groups of one screen
// width: soap to towel 1, blackhead strip to tweezers, mask 1 to towel 2,
// mask 2 to towel 3, the plate to towel 4.
inline constexpr eng::Vec2 kStripAt{0, 10};
inline constexpr float kGroupWidth = 768;

constexpr SpaStripRow button(SpaSprite field, const char* file, eng::Vec2 at) {
    return {.sprite = field, .file = file, .at = at};
}
// Placed right of the visible width, whatever that is.
constexpr SpaStripRow pastScreen(SpaSprite field, const char* file, eng::Vec2 at) {
    return {.sprite = field, .file = file, .at = at, .past_screen = true};
}

inline constexpr std::array<SpaStripRow, 20> kStrip{{
    button(&S::soap_button_1, "Soap-button-1.png", {140.399704f, 150.598526f}),
    button(&S::soap_button_2, "Soap-button-2.png", {140.399704f, 95.598526f}),
    button(&S::shower1_button, "Shower-Button.png", {415.948761f, 130}),
    button(&S::towel1_button, "Towel-button.png", {665.53717f, 130}),
    pastScreen(&S::blackhead_button, "Blackheads-button.png", {145, 130.549347f}),
    pastScreen(&S::pimple_button, "Pimple Remover Penal.png", {415, 130}),
    pastScreen(&S::tweezers_button, "Twizzer.png", {665, 130}),
    button(&S::mask1_button_1, "Mask-1-button1.png", {1681, 160}),
    button(&S::mask1_button_2, "Mask-1-button2.png", {1696, 100}),
    button(&S::shower2_button, "Shower-Button.png", {1951, 130}),
    button(&S::towel2_button, "Towel-button.png", {2201, 130}),
    button(&S::mask2_button_1, "Mask-2-button1.png", {2449, 160}),
    button(&S::mask2_button_2, "Mask-2-button2.png", {2464, 100}),
    button(&S::shower3_button, "Shower-Button.png", {2719, 130}),
    button(&S::towel3_button, "Towel-button.png", {2969, 130}),
    button(&S::plate, "Plate.png", {3222, 130.416504f}),
    button(&S::plate_cucumber_1, "Cuce 1 Plate.png", {3182, 140.416504f}),
    button(&S::plate_cucumber_2, "Cuce 2 Plate -.png", {3257, 140.416504f}),
    button(&S::steamer_button, "Stemer-button.png", {3472, 150}),
    button(&S::towel4_button, "Towel-button.png", {3737, 130}),
}};

}  // namespace spa_layout
