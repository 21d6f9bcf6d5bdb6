#pragma once
// Where the makeup table's catalogue items stand, by category code. A shown
// item stands in the column at x = 715, items k and k + 5 sharing slot k; a
// hidden one waits off-screen to the right. The points differ from move to
// move (and the y of a hidden item shapes only the path of its slide), so each
// move has its own row here: where the items are first parked, where a
// category's first page shows when its tool opens it, where its items go when
// another category opens, and the two page turns.

#include <array>
#include <iterator>

#include "engine/base/geometry.h"

inline constexpr float kShownX = 715.f;
inline constexpr float kParkedX = 1500.f;
inline constexpr float kItemSlideSeconds = 0.8f;

// Items 1-5 or 6-10, top slot first.
using PageRow = std::array<float, 5>;
// Items 1-10.
using CategoryRow = std::array<float, 10>;

// How a category's items leave when another category opens: a slide, or a
// jump (an immediate change of place), to x = 1500 and these y.
struct ParkingRow {
    bool jump;
    CategoryRow y;
};

struct MakeupSlides {
    CategoryRow firstParkingY;  // at x = 1500, when the scene is built
    PageRow openY;              // items 1-5 at x = 715, when its tool opens it
    ParkingRow parking;         // when another category opens
    // Opening this category sends that one's items away by `displacedRow`
    // instead of their own parking row (0: none).
    int displacedCode;
    ParkingRow displacedRow;
    // Next page: items 6-10 come in, items 1-5 go to x = 1500.
    PageRow nextShownY;
    PageRow nextParkedY;
    // Previous page: items 1-5 come in, items 6-10 go to (previousParkedX, y).
    PageRow previousShownY;
    float previousParkedX;
    PageRow previousParkedY;
};

namespace makeup_rows {
inline constexpr PageRow kSlots{925, 810, 695, 580, 465};
inline constexpr CategoryRow kLensHairFirst{770, 605, 580, 480, 380, 280, 780, 680, 580, 580};
inline constexpr CategoryRow kLashFirst{770, 605, 580, 480, 380, 280, 780, 680, 580, 480};
inline constexpr CategoryRow kLipsFirst{780, 680, 580, 480, 380, 280, 780, 680, 580, 580};
inline constexpr CategoryRow kOthersFirst{780, 680, 580, 480, 380, 280, 780, 680, 580, 480};
inline constexpr CategoryRow kLensParking{810, 710, 610, 510, 510, 810, 710, 610, 510, 510};
inline constexpr CategoryRow kParking{810, 710, 610, 510, 410, 310, 810, 710, 610, 510};
inline constexpr CategoryRow kParkingLowLast{810, 710, 610, 510, 410, 310, 810, 710, 610, 465};
inline constexpr ParkingRow kHairJump{true, kLensHairFirst};
inline constexpr ParkingRow kNoRow{false, {}};
inline constexpr PageRow kFlatPark{790, 650, 518, 376, 248};
inline constexpr PageRow kFlatParkBack{730, 620, 500, 370, 260};
inline constexpr PageRow kShadowPark{800, 650, 524, 414, 265};
inline constexpr PageRow kShadowParkBack{800, 650, 524, 390, 265};
inline constexpr PageRow kLipsPark{780, 680, 580, 480, 380};
}  // namespace makeup_rows

// Entry k has category code k + 1 (see makeup_categories.h).
inline constexpr MakeupSlides kMakeupSlides[] = {
    // Lens: its second page goes back much further right than the others.
    {.firstParkingY = makeup_rows::kLensHairFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kLensParking},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = {810, 710, 610, 510, 410},
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = 7150,
     .previousParkedY = {925, 810, 695, 580, 580}},
    // Eyelash: item 1 shows a little lower on opening.
    {.firstParkingY = makeup_rows::kLashFirst,
     .openY = {915, 810, 695, 580, 465},
     .parking = {false, makeup_rows::kParking},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = {920, 810, 695, 580, 465},
     .nextParkedY = {770, 605, 455, 295, 380},
     .previousShownY = {915, 810, 695, 580, 465},
     .previousParkedX = kParkedX,
     .previousParkedY = {705, 590, 483, 381, 240}},
    // Eye shadow.
    {.firstParkingY = makeup_rows::kOthersFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParking},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = makeup_rows::kShadowPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kShadowParkBack},
    // Hair: its items vanish at once when another category opens, and opening
    // it makes the Eyelash items vanish the same way.
    {.firstParkingY = makeup_rows::kLensHairFirst,
     .openY = makeup_rows::kSlots,
     .parking = makeup_rows::kHairJump,
     .displacedCode = 2,
     .displacedRow = makeup_rows::kHairJump,
     .nextShownY = {915, 800, 685, 570, 455},
     .nextParkedY = makeup_rows::kLipsPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kShadowParkBack},
    // Lips.
    {.firstParkingY = makeup_rows::kLipsFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParkingLowLast},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = makeup_rows::kLipsPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = {780, 780, 680, 580, 465}},
    // Blush.
    {.firstParkingY = makeup_rows::kOthersFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParking},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = makeup_rows::kFlatPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kFlatParkBack},
    // Eyebrow.
    {.firstParkingY = makeup_rows::kOthersFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParkingLowLast},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = makeup_rows::kFlatPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kFlatParkBack},
    // Earrings.
    {.firstParkingY = makeup_rows::kOthersFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParkingLowLast},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = makeup_rows::kSlots,
     .nextParkedY = makeup_rows::kFlatPark,
     .previousShownY = makeup_rows::kSlots,
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kFlatParkBack},
    // Necklace.
    {.firstParkingY = makeup_rows::kOthersFirst,
     .openY = makeup_rows::kSlots,
     .parking = {false, makeup_rows::kParkingLowLast},
     .displacedCode = 0,
     .displacedRow = makeup_rows::kNoRow,
     .nextShownY = {915, 810, 695, 580, 450},
     .nextParkedY = makeup_rows::kFlatPark,
     .previousShownY = {920, 810, 695, 580, 465},
     .previousParkedX = kParkedX,
     .previousParkedY = makeup_rows::kFlatParkBack},
};

constexpr const MakeupSlides& makeupSlides(int code) {
    return kMakeupSlides[code - 1];
}

// How category `code`'s items leave when category `opened` opens.
constexpr const ParkingRow& parkingFor(int code, int opened) {
    const MakeupSlides& opener = makeupSlides(opened);
    return opener.displacedCode == code ? opener.displacedRow : makeupSlides(code).parking;
}

static_assert(std::size(kMakeupSlides) == 9);
