#pragma once
// The makeup table's nine categories: everything particular to one of them,
// as data, by category code. The scene walks this table for building, opening,
// paging, the lock marks and choosing an item; the orders of those walks
// differ and are kept below, as category codes. Where the items slide to is in
// makeup_slides.h, which tools share a tool-bar page in makeup_tool_bar.h.

#include <iterator>

#include "engine/base/geometry.h"
#include "game/app/shared_state.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "game/playarea/catalogue_table_check.h"

// The earrings' item array is shorter than the others, so the table reaches
// the arrays through a function rather than a member pointer.
using MakeupItemsOf = eng::Sprite** (*)(Makeup_screen_playarea&);
template <auto Items>
eng::Sprite** makeupItems(Makeup_screen_playarea& scene) {
    return scene.*Items;
}

struct MakeupCategory {
    // Number written to Makeup_item_clicked, counter global and unlock key.
    ItemCategory unlock;
    // The tool in the bottom bar that opens the category.
    eng::Sprite* Makeup_screen_playarea::*tool;
    const char* toolImage;
    eng::Vec2 toolStart;
    int Makeup_screen_playarea::*open;
    const char* openingSound;
    // The catalogue: ten items in the side panel, the even ones with a lock mark.
    const char* catalogueImage;
    MakeupItemsOf items;
    Makeup_screen_playarea::LockArray Makeup_screen_playarea::*locks;
    float itemScale;  // times the design scale, until a press pulse changes it
    // What she wears of it, from the start.
    eng::Sprite* Makeup_screen_playarea::*worn;
    const char* wornImage;
    eng::Vec2 wornAt;
    int firstWorn;  // the item she wears when the scene starts
    int wornZ;
    // The chosen item's press pulse, in button scales.
    float pressScale;
    float pressedScale;
};

// By category code: entry k has code k + 1.
inline constexpr MakeupCategory kMakeupCategories[] = {
    {.unlock = {PlayArea::Makeup, 1, &Makeup_eye_lens_count, "makeuplens[%d]"},
     .tool = &Makeup_screen_playarea::lens_tool,
     .toolImage = "Lence-Tool.png",
     .toolStart = {150, 101.673973f},
     .open = &Makeup_screen_playarea::lens_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Lence %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::lens_items>,
     .locks = &Makeup_screen_playarea::lens_locks,
     .itemScale = 1.f,
     .worn = &Makeup_screen_playarea::lens_worn,
     .wornImage = "Lence %d_Use.png",
     .wornAt = {363.034027f, 665.747437f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.8f,
     .pressedScale = 1.0f},
    {.unlock = {PlayArea::Makeup, 2, &Makeup_eye_lash_count, "makeuplash[%d]"},
     .tool = &Makeup_screen_playarea::lash_tool,
     .toolImage = "Eye-Lash-Tool.png",
     .toolStart = {381.004486f, 132.623138f},
     .open = &Makeup_screen_playarea::lash_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Eye Lash %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::lash_items>,
     .locks = &Makeup_screen_playarea::lash_locks,
     .itemScale = 0.9f,
     .worn = &Makeup_screen_playarea::lash_worn,
     .wornImage = "Eye Lash %d_Use.png",
     .wornAt = {363.034027f, 679.724548f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 0.8f},
    {.unlock = {PlayArea::Makeup, 3, &Makeup_eye_shadow_count, "makeupshadow[%d]"},
     .tool = &Makeup_screen_playarea::shadow_tool,
     .toolImage = "Eye-Shadow-Tool.png",
     .toolStart = {624.604431f, 126.632988f},
     .open = &Makeup_screen_playarea::shadow_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Eye Shadow %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::shadow_items>,
     .locks = &Makeup_screen_playarea::shadow_locks,
     .itemScale = 0.8f,
     .worn = &Makeup_screen_playarea::shadow_worn,
     .wornImage = "Eye-Shadow-%d_Use.png",
     .wornAt = {370.022552f, 674.732727f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 0.7f},
    {.unlock = {PlayArea::Makeup, 4, &Makeup_hair_count, "makeuphair[%d]"},
     .tool = &Makeup_screen_playarea::comb_tool,
     .toolImage = "Comb-Tool.png",
     .toolStart = {1650, 200},
     .open = &Makeup_screen_playarea::hair_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Hair %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::hair_items>,
     .locks = &Makeup_screen_playarea::hair_locks,
     .itemScale = 0.8f,
     .worn = &Makeup_screen_playarea::hair_worn,
     .wornImage = "makeupHair %d_Use.png",
     .wornAt = {365.030731f, 566.909851f},
     .firstWorn = 10,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 0.6f},
    {.unlock = {PlayArea::Makeup, 5, &Makeup_lips_count, "makeuplips[%d]"},
     .tool = &Makeup_screen_playarea::lipstick_tool,
     .toolImage = "Lipstick-tool.png",
     .toolStart = {1500, 150},
     .open = &Makeup_screen_playarea::lips_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Lip %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::lips_items>,
     .locks = &Makeup_screen_playarea::lips_locks,
     .itemScale = 1.f,
     .worn = &Makeup_screen_playarea::lips_worn,
     .wornImage = "Lips-%d_Use.png",
     .wornAt = {364.03241f, 511.001617f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 1.0f},
    {.unlock = {PlayArea::Makeup, 6, &Makeup_blush_count, "makeupblush[%d]"},
     .tool = &Makeup_screen_playarea::blusher_tool,
     .toolImage = "Blusher-Tool-Penal.png",
     .toolStart = {1500, 150},
     .open = &Makeup_screen_playarea::blush_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Blusher %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::blush_items>,
     .locks = &Makeup_screen_playarea::blush_locks,
     .itemScale = 1.f,
     .worn = &Makeup_screen_playarea::blush_worn,
     .wornImage = "Blusher %d_Use.png",
     .wornAt = {366.027466f, 566.909851f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 1.0f},
    {.unlock = {PlayArea::Makeup, 7, &Makeup_eyebrow_count, "makeupeyebrow[%d]"},
     .tool = &Makeup_screen_playarea::eyebrow_tool,
     .toolImage = "Eye-Brow-Tool.png",
     .toolStart = {1500, 150},
     .open = &Makeup_screen_playarea::eyebrow_open,
     .openingSound = "click.mp3",
     .catalogueImage = "Eye Brow %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::eyebrow_items>,
     .locks = &Makeup_screen_playarea::eyebrow_locks,
     .itemScale = 1.f,
     .worn = &Makeup_screen_playarea::eyebrow_worn,
     .wornImage = "Eye-Brow-%d_Use.png",
     .wornAt = {363.035675f, 734.634338f},
     .firstWorn = 1,
     .wornZ = 0,
     .pressScale = 0.5f,
     .pressedScale = 0.7f},
    // The one piece of her drawn above the settings panel.
    {.unlock = {PlayArea::Makeup, 8, &Makeup_earing_count, "makeupearing[%d]"},
     .tool = &Makeup_screen_playarea::earring_tool,
     .toolImage = "Earing-Tool-Penal.png",
     .toolStart = {1500, 150},
     .open = &Makeup_screen_playarea::earring_open,
     .openingSound = "click.mp3",
     .catalogueImage = "Earing %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::earring_items>,
     .locks = &Makeup_screen_playarea::earring_locks,
     .itemScale = 1.f,
     .worn = &Makeup_screen_playarea::earring_worn,
     .wornImage = "Earing %d_Use.png",
     .wornAt = {372.019257f, 537.957397f},
     .firstWorn = 10,
     .wornZ = 10,
     .pressScale = 0.5f,
     .pressedScale = 0.7f},
    {.unlock = {PlayArea::Makeup, 9, &Makeup_neckless_count, "makeupneckless[%d]"},
     .tool = &Makeup_screen_playarea::necklace_tool,
     .toolImage = "Neckless-Tool.png",
     .toolStart = {1500, 150},
     .open = &Makeup_screen_playarea::necklace_open,
     .openingSound = "tap_sound.mp3",
     .catalogueImage = "Neckless %d_Penal.png",
     .items = &makeupItems<&Makeup_screen_playarea::necklace_items>,
     .locks = &Makeup_screen_playarea::necklace_locks,
     .itemScale = 0.8f,
     .worn = &Makeup_screen_playarea::necklace_worn,
     .wornImage = "Neckless %d_Use.png",
     .wornAt = {383.001221f, 262.409943f},
     .firstWorn = 3,
     .wornZ = 0,
     .pressScale = 0.3f,
     .pressedScale = 0.5f},
};

inline constexpr int kMakeupCategoryCount = int(std::size(kMakeupCategories));

constexpr const MakeupCategory& makeupCategory(int code) {
    return kMakeupCategories[code - 1];
}

// The orders of the walks, by category code.
// Building the catalogues, and testing a touch against the tools.
inline constexpr int kMakeupBuildOrder[] = {1, 4, 2, 3, 5, 6, 7, 8, 9};
inline constexpr int kMakeupToolTouchOrder[] = {1, 4, 2, 3, 5, 6, 7, 8, 9};
// Adding the tools, testing a touch against the items, parking the others.
inline constexpr int kMakeupToolOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr int kMakeupItemTouchOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// Making her up at the start (all at z 0 but the earrings: later ones are
// drawn on top).
inline constexpr int kMakeupWornOrder[] = {7, 1, 3, 2, 9, 8, 4, 5, 6};
// lock_open, within each even item.
inline constexpr int kMakeupLockPollOrder[] = {1, 2, 7, 3, 4, 5, 6, 8, 9};

// The reward callback finds the same counter and key in the shared table.
static_assert(agreesWithSharedTable(kMakeupCategories));
