#pragma once
// Where things are on the screen, as a child sees them: the centres of
// everything drawn and in reach.

#include <vector>

#include "engine/base/geometry.h"

namespace eng {
class Node;
}

namespace automation {

// The centre of a node's box in design space (origin bottom-left).
eng::Vec2 centreOnScreen(const eng::Node* node);

// Centres of the running scene's nodes that are shown (with their parents),
// not transparent, of some size and on the screen, in drawing order.
std::vector<eng::Vec2> touchableSpots();

}  // namespace automation
