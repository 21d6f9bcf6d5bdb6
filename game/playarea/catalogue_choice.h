#pragma once
// Choosing a catalogue item, shared by the wardrobe and the makeup table.

#include "game/app/shared_state.h"

namespace eng {
class Sprite;
}

// Records the touch for the reward callback: the category's counter gets
// `number`, and the play area's *_item_clicked the category's number.
void rememberTouchedItem(const ItemCategory& category, int number);

// Puts item `number` of the worn-image pattern on `worn`. Only the texture
// changes: position, scale and the displayed rectangle stay, so every item of
// a category is shown on the canvas of the first one. A missing image leaves
// the sprite as it was.
void wearItem(eng::Sprite* worn, const char* wornImage, int number);
