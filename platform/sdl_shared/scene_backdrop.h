#pragma once
// The picture a screen is drawn on: the page around the canvas carries it
// out to the edges of a screen of another shape.

#include <string>

#include "engine/base/geometry.h"

namespace eng {
class Node;
}  // namespace eng

namespace sdl_shared {

// The image of the first visible sprite drawn under `scene` that covers the
// whole of `area` (the design space); "" when none does.
std::string sceneBackdrop(const eng::Node* scene, const eng::Rect& area);

}  // namespace sdl_shared
