#pragma once
// Choosing a catalogue item, shared by the wardrobe and the makeup table.

#include "game/app/shared_state.h"

#include "engine/base/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// Records the touch for the reward callback: the category's counter gets
// `number`, and the play area's *_item_clicked the category's number.
void rememberTouchedItem(const ItemCategory& category, int number);

// Puts item `number` of the worn-image pattern on `worn`. Only the texture
// changes: position, scale and the displayed rectangle stay, so every item of
// a category is shown on the canvas of the first one. A missing image shows
// its stand-in; one the asset manifest does not list leaves the sprite as it was.
void wearItem(eng::Sprite* worn, const char* wornImage, int number);

// Whether a touch at `p` (in the card's parent space) lands on the card. A
// card parked at scale exactly 0 has a box of no size that still contains its
// own centre: it is not there to be touched. Cards on their way in or out, at
// any other scale, are.
bool cardTouched(const eng::Node* card, eng::Vec2 p);
