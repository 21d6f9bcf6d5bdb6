#pragma once
// Slides that replace each other. The engine's moves on one node run side by
// side and add up, so a node sent somewhere new while it is still on its way
// would end off its mark. A slide started here first ends the node's slide
// still running (where the node stands then is where the new one starts), so
// the node always ends where the newest slide or jump sends it.

#include "engine/base/geometry.h"

namespace eng {
class Node;
}

// A move-to of `seconds` to `to` (layer units), replacing the node's slide.
void slideTo(eng::Node* node, float seconds, eng::Vec2 to);
// An immediate change of place that also ends the node's slide.
void jumpTo(eng::Node* node, eng::Vec2 to);
