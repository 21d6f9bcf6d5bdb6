#pragma once
// Where a node stands in its parent, in design units (the factors are 1 in
// the tests).

#include <gtest/gtest.h>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace testing_support {

inline void expectAt(const eng::Node* node, eng::Vec2 at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), at.y, 1e-3);
}

}  // namespace testing_support
