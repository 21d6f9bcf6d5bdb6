#pragma once
// Locked catalogue items, shared by the wardrobe and the makeup table. Even
// items carry a lock mark until a rewarded video unlocks them; the unlock key
// in the store is the truth and the mark only mirrors it.

#include "engine/base/geometry.h"
#include "game/app/shared_state.h"

namespace eng {
class Sprite;
}

// The lock mark of an even item, "getitem_free_1.png" in design scale, added
// to the item (so it grows and shrinks with it) at `at` in the item's own
// coordinates. Odd items are always free: none, and null is returned.
eng::Sprite* addLockMark(eng::Sprite* item, int number, eng::Vec2 at, int z);

// Hides `mark` (null for odd items) once the item's unlock key reads true,
// and tells whether it does. A mark is never shown again: nothing ever locks
// an item.
bool hideMarkIfUnlocked(const ItemCategory& category, int number, eng::Sprite* mark);

// The lock test of a touched item, whose counter already holds `number`: true
// when it may be worn. A locked item logs "videos%d" with the counter and asks
// the host for a rewarded video, whose reward unlocks the item touched last.
bool itemMayBeWorn(const ItemCategory& category, int number);
