/*
 * Checks the box a node reports in its parent's space and the edge rules of rectangle tests. A
 * table of placements of one 100 x 50 node feeds a parameterised test, while the other tests build
 * their nodes or rectangles by hand. Tests that create nodes bring up a harness first. Conversions
 * to and from world space are set against the box, since they pass through the ancestors while the
 * box stops at the parent.
 */
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

// Table entries such as 53.033 are rounded to three decimals, so an exact comparison would fail.
constexpr float kTolerance = 1e-3f;

// Compares the minimum corner and the size one by one, so a failure shows which component is off.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), kTolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), kTolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

struct BoxCase {
    // Also becomes part of the test's name, so it must stay unique after the replacement of
    // punctuation below.
    const char* name;
    Vec2 anchor;
    Vec2 position;
    // The rotation is in degrees: 90 is the quarter turn.
    float scaleX, scaleY, rotation;
    Rect expected;
};

// A 100 x 50 node under different placements; rotation is clockwise.
const BoxCase kBoxCases[] = {
    {"centred", {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
    {"scaled around the anchor", {0.5f, 0.5f}, {200, 300}, 2, 2, 0, {100, 250, 200, 100}},
    {"per-axis scale", {0, 0}, {10, 20}, 0.5f, 3, 0, {10, 20, 50, 150}},
    {"mirrored", {0, 0}, {200, 300}, -1, 1, 0, {100, 300, 100, 50}},
    {"quarter turn about the centre", {0.5f, 0.5f}, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
    // Clockwise: the node's +x axis points down after a quarter turn.
    {"quarter turn about a corner", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
    {"eighth turn", {0.5f, 0.5f}, {0, 0}, 1, 1, 45, {-53.033f, -53.033f, 106.066f, 106.066f}},
    {"scale 0", {0.5f, 0.5f}, {200, 300}, 0, 0, 30, {200, 300, 0, 0}},
};

class BoundingBoxTest : public testing::HarnessFixture,
                        public ::testing::WithParamInterface<BoxCase> {
protected:
    // The harness has to exist before the test body creates its first node.
    void SetUp() override { harness(); }
};

// The anchor point of the content lands on the position, and scale and rotation work around it.
// Centred: 200 - 0.5 * 100 = 150 and 300 - 0.5 * 50 = 275. Mirrored: a scale of -1 sends x to
// 100..200, and the box still has a positive width. Eighth turn: both sides become (100 + 50) *
// 0.7071 = 106.066, half of it on either side of the position.
TEST_P(BoundingBoxTest, ContentRectThroughTheNodeToParentTransform) {
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    expectRect(node->boundingBox(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Placements, BoundingBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "per-axis scale" becomes "per_axis_scale".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // may hold; hence the cast.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(BoundingBox, AScaleZeroBoxStillContainsItsPositionAndNothingElse) {
    Harness harness;
    Node* node = Node::create();
    node->setContentSize(Size(80, 80));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(Vec2(300, 400));
    node->setScale(0);
    // The box shrinks to zero size at (300, 400), the position, because the scale works around the
    // anchor.
    const Rect box = node->boundingBox();
    EXPECT_TRUE(box.containsPoint(Vec2(300, 400)));
    EXPECT_FALSE(box.containsPoint(Vec2(300.5f, 400)));
    EXPECT_TRUE(box.intersectsRect(Rect(250, 350, 50, 50)));  // touches at the corner
    EXPECT_FALSE(box.intersectsRect(Rect(301, 350, 50, 100)));
}

TEST(BoundingBox, EdgesCountAsInside) {
    // Spans x 10..40 and y 20..60, with both ends included.
    const Rect r(10, 20, 30, 40);
    for (Vec2 p : {Vec2(10, 20), Vec2(40, 60), Vec2(10, 60), Vec2(40, 20), Vec2(25, 20)}) {
        EXPECT_TRUE(r.containsPoint(p)) << p.x << "," << p.y;
    }
    for (Vec2 p : {Vec2(9.99f, 30), Vec2(40.01f, 30), Vec2(25, 60.01f), Vec2(25, 19.99f)}) {
        EXPECT_FALSE(r.containsPoint(p)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // shares a corner
    EXPECT_TRUE(r.intersectsRect(Rect(0, 30, 10, 1)));  // shares the left edge
    EXPECT_FALSE(r.intersectsRect(Rect(40.01f, 20, 5, 5)));
}

TEST(BoundingBox, ABoxIsInItsParentsSpaceWhilePointsConvertThroughEveryAncestor) {
    Harness harness;
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 100));
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setPosition(Vec2(10, 10));
    parent->addChild(child);

    // The parent's scale of 2 and its offset of 100 do not show up in the child's box.
    expectRect(child->boundingBox(), Rect(10, 10, 10, 10));
    // Child to parent gives 10 + 10 = 20, then parent to world gives 20 * 2 + 100 = 140 on both
    // axes.
    const Vec2 world = child->convertToWorldSpace(Vec2(10, 10));
    EXPECT_NEAR(world.x, 140, kTolerance);
    EXPECT_NEAR(world.y, 140, kTolerance);
    const Vec2 back = child->convertToNodeSpace(Vec2(140, 140));
    EXPECT_NEAR(back.x, 10, kTolerance);
    EXPECT_NEAR(back.y, 10, kTolerance);

    parent->setRotation(90);  // clockwise: local +y now points to world +x
    // The child must pick up a rotation set on its parent after an earlier conversion. Its origin
    // is (10, 10) in the parent, (20, 20) after scaling and (20, -20) after the clockwise turn, so
    // it ends at (120, 80).
    const Vec2 turned = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(turned.x, 100 + 2 * 10, kTolerance);
    EXPECT_NEAR(turned.y, 100 - 2 * 10, kTolerance);
    const Vec2 local = child->convertToNodeSpace(turned);
    EXPECT_NEAR(local.x, 0, kTolerance);
    EXPECT_NEAR(local.y, 0, kTolerance);
}

TEST(BoundingBox, ALayerSitsAtItsCornerAndScalesAroundItsAnchor) {
    Harness harness;
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    expectRect(layer->boundingBox(), Rect(0, 0, 768, 1024));

    // Anchored at the middle of its top edge, a vertical squeeze keeps the
    // top in place and lifts the bottom.
    layer->setAnchorPoint(Vec2(0.5f, 1));
    // Changing the anchor leaves an unscaled layer where it was; the anchor only fixes the point
    // that scaling keeps still, here (384, 1024).
    layer->setScaleY(0.9f);
    // The bottom rises to 1024 - 0.9 * 1024 = 102.4, and the height shrinks to 921.6.
    expectRect(layer->boundingBox(), Rect(0, 102.4f, 768, 921.6f));
    const Vec2 top = layer->convertToWorldSpace(Vec2(384, 1024));
    EXPECT_NEAR(top.y, 1024, kTolerance);
    const Vec2 bottom = layer->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(bottom.y, 102.4f, kTolerance);
}

}  // namespace
}  // namespace eng
