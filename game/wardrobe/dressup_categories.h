#pragma once
// The wardrobe's seven categories: everything that is particular to one of
// them, as data. The scene walks this table for building, opening, paging,
// the lock marks and choosing an item; the orders of those walks differ and
// are kept below, as category codes.

#include <iterator>

#include "engine/base/geometry.h"
#include "game/app/shared_state.h"
#include "game/playarea/catalogue_table_check.h"
#include "game/wardrobe/Dressup_playarea.h"

struct DressupCategory {
    // Number written to Dressup_item_clicked, counter global and unlock key.
    ItemCategory unlock;
    // The button in the left column: it flies in from `buttonStart`.
    eng::Sprite* Dressup_playarea::*button;
    const char* buttonImage;
    eng::Vec2 buttonStart;
    eng::Vec2 buttonPlace;
    int buttonZ;
    const char* buttonLog;  // when the button opens the category
    int Dressup_playarea::*open;
    // The catalogue: ten items in the side panel, the even ones with a lock mark.
    const char* catalogueImage;
    Dressup_playarea::ItemArray Dressup_playarea::*items;
    Dressup_playarea::LockArray Dressup_playarea::*locks;
    eng::Vec2 lockMark;  // in the item's own coordinates
    float openScale;     // absolute, when the button opens the category
    float pagingScale;   // absolute, when an arrow brings a page in
    float nextArrowY;    // where next_arrow stops when the category opens
    // What she wears of it.
    eng::Sprite* Dressup_playarea::*worn;
    const char* wornImage;
    eng::Vec2 wornAt;
    // The chosen item's press pulse, in button scales.
    float pressScale;
    float pressedScale;
    const char* chooseLog;  // null: none
};

// By category code: entry k has code k + 1.
inline constexpr DressupCategory kDressupCategories[] = {
    {.unlock = {PlayArea::Dressup, 1, &Dressup_dress_top_count, "dress[%d]"},
     .button = &Dressup_playarea::top_button,
     .buttonImage = "Top Button.png",
     .buttonStart = {-1500, 750},
     .buttonPlace = {70, 820},
     .buttonZ = 10,
     .buttonLog = "Main dress_btn",
     .open = &Dressup_playarea::top_open,
     .catalogueImage = "Top %d_Penal.png",
     .items = &Dressup_playarea::top_items,
     .locks = &Dressup_playarea::top_locks,
     .lockMark = {40, 30},
     .openScale = 0.7f,
     .pagingScale = 0.7f,
     .nextArrowY = 170.559189f,
     .worn = &Dressup_playarea::top_worn,
     .wornImage = "Top %d_Use.png",
     .wornAt = {420.938904f, 668.742554f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = nullptr},
    {.unlock = {PlayArea::Dressup, 2, &Dressup_earing_count, "earing[%d]"},
     .button = &Dressup_playarea::earring_button,
     .buttonImage = "Earings Button.png",
     .buttonStart = {-1500, 600},
     .buttonPlace = {70, 713.668762f},
     .buttonZ = 10,
     .buttonLog = "Main earing_btn",
     .open = &Dressup_playarea::earring_open,
     .catalogueImage = "Dressupearing %d_Penal.png",
     .items = &Dressup_playarea::earring_items,
     .locks = &Dressup_playarea::earring_locks,
     .lockMark = {40, 30},
     .openScale = 0.7f,
     .pagingScale = 0.7f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::earring_worn,
     .wornImage = "Dressupearings %d_Use.png",
     .wornAt = {410.955322f, 792.539185f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = nullptr},
    {.unlock = {PlayArea::Dressup, 3, &Dressup_hair_count, "hair[%d]"},
     .button = &Dressup_playarea::hair_button,
     .buttonImage = "Hair Button.png",
     .buttonStart = {-1500, 470},
     .buttonPlace = {70, 606.844238f},
     .buttonZ = 10,
     .buttonLog = "Main hair_btn",
     .open = &Dressup_playarea::hair_open,
     .catalogueImage = "DressupHair %d_Penal.png",
     .items = &Dressup_playarea::hair_items,
     .locks = &Dressup_playarea::hair_locks,
     .lockMark = {40, 50},
     .openScale = 0.7f,
     .pagingScale = 0.7f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::hair_worn,
     .wornImage = "DressupHair %d_Use.png",
     .wornAt = {412.952057f, 802.522827f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = "Main sidepanel_hair"},
    // Added without a z-order: bubbles pass in front of this one button.
    {.unlock = {PlayArea::Dressup, 4, &Dressup_neckless_count, "neckless[%d]"},
     .button = &Dressup_playarea::necklace_button,
     .buttonImage = "Necklace Button.png",
     .buttonStart = {-1500, 340},
     .buttonPlace = {70, 494.029541f},
     .buttonZ = 0,
     .buttonLog = "Main neckless_btn",
     .open = &Dressup_playarea::necklace_open,
     .catalogueImage = "Dressupnecklace %d_Penal.png",
     .items = &Dressup_playarea::necklace_items,
     .locks = &Dressup_playarea::necklace_locks,
     .lockMark = {40, 30},
     .openScale = 0.7f,
     .pagingScale = 0.7f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::necklace_worn,
     .wornImage = "DressupNecklace %d_Use.png",
     .wornAt = {418.94223f, 734.634338f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = nullptr},
    {.unlock = {PlayArea::Dressup, 5, &Dressup_braclate_count, "braclate[%d]"},
     .button = &Dressup_playarea::bracelet_button,
     .buttonImage = "Bracelet Button.png",
     .buttonStart = {-1500, 210},
     .buttonPlace = {70, 384.2099f},
     .buttonZ = 10,
     .buttonLog = "Main Braclate_btn",
     .open = &Dressup_playarea::bracelet_open,
     .catalogueImage = "Braclate %d_Penal.png",
     .items = &Dressup_playarea::bracelet_items,
     .locks = &Dressup_playarea::bracelet_locks,
     .lockMark = {40, 30},
     .openScale = 0.7f,
     .pagingScale = 0.7f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::bracelet_worn,
     .wornImage = "Braclate %d_Use.png",
     .wornAt = {272.183228f, 526.975403f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = nullptr},
    // Pages back in smaller than it opens.
    {.unlock = {PlayArea::Dressup, 6, &Dressup_prop_count, "prop[%d]"},
     .button = &Dressup_playarea::prop_button,
     .buttonImage = "Prop Button.png",
     .buttonStart = {-1500, 80},
     .buttonPlace = {70, 276.387024f},
     .buttonZ = 10,
     .buttonLog = "Main shoes_btn",
     .open = &Dressup_playarea::prop_open,
     .catalogueImage = "Prop %d_Penal.png",
     .items = &Dressup_playarea::prop_items,
     .locks = &Dressup_playarea::prop_locks,
     .lockMark = {40, 70},
     .openScale = 0.7f,
     .pagingScale = 0.6f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::prop_worn,
     .wornImage = "Prop %d_Use.png",
     .wornAt = {591.658508f, 747.612976f},
     .pressScale = 0.5f,
     .pressedScale = 0.6f,
     .chooseLog = nullptr},
    {.unlock = {PlayArea::Dressup, 7, &Dressup_tail_count, "tail[%d]"},
     .button = &Dressup_playarea::tail_button,
     .buttonImage = "Tail Button.png",
     .buttonStart = {-1500, 80},
     .buttonPlace = {69, 170},
     .buttonZ = 10,
     .buttonLog = "Main shoes_btn",
     .open = &Dressup_playarea::tail_open,
     .catalogueImage = "Tail %d_Penal.png",
     .items = &Dressup_playarea::tail_items,
     .locks = &Dressup_playarea::tail_locks,
     .lockMark = {40, 70},
     .openScale = 0.5f,
     .pagingScale = 0.5f,
     .nextArrowY = 171.559189f,
     .worn = &Dressup_playarea::tail_worn,
     .wornImage = "Tail %d_Use.png",
     .wornAt = {438.904449f, 310.334534f},
     .pressScale = 0.4f,
     .pressedScale = 0.5f,
     .chooseLog = nullptr},
};

inline constexpr int kDressupCategoryCount = int(std::size(kDressupCategories));

constexpr const DressupCategory& dressupCategory(int code) {
    return kDressupCategories[code - 1];
}

// The orders of the walks, by category code.
// Building the catalogues, and testing a touch against the buttons.
inline constexpr int kDressupBuildOrder[] = {3, 1, 2, 4, 5, 6, 7};
inline constexpr int kDressupButtonTouchOrder[] = {3, 1, 2, 4, 5, 6, 7};
// Adding the buttons, testing a touch against the items.
inline constexpr int kDressupButtonOrder[] = {1, 2, 3, 4, 5, 6, 7};
inline constexpr int kDressupItemTouchOrder[] = {1, 2, 3, 4, 5, 6, 7};
// Dressing her at the start (all at the same z: later ones are drawn on top).
inline constexpr int kDressupWornOrder[] = {1, 4, 3, 2, 5, 6, 7};
// lock_open, within each even item.
inline constexpr int kDressupLockPollOrder[] = {1, 3, 5, 6, 2, 4, 7};

// The reward callback finds the same counter and key in the shared table.
static_assert(agreesWithSharedTable(kDressupCategories));
