#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

// Writes its name into a shared list when drawn.
class Marker : public Node {
public:
    Marker(std::vector<std::string>* drawn, std::string name)
        : drawn_(drawn), name_(std::move(name)) {}
    void draw(Renderer&, const AffineTransform&) override { drawn_->push_back(name_); }

private:
    std::vector<std::string>* drawn_;
    std::string name_;
};

class DrawOrderTest : public testing::HarnessFixture {
protected:
    void SetUp() override { harness(); }
    Marker* marker(const std::string& name) { return createObject<Marker>(&drawn_, name); }
    std::vector<std::string> draw(Node* root) {
        drawn_.clear();
        root->visit(renderer_, AffineTransform::identity());
        return drawn_;
    }
    NullRenderer renderer_;
    std::vector<std::string> drawn_;
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, ByZThenOrderOfArrivalWithNegativeZBelowTheParent) {
    Marker* root = marker("root");
    Marker* a = marker("a");
    root->addChild(a, 0);
    root->addChild(marker("b"), -1);
    root->addChild(marker("c"), 0);
    Marker* d = marker("d");
    root->addChild(d, 1);
    root->addChild(marker("e"), 0);
    EXPECT_EQ(draw(root), (Names{"b", "root", "a", "c", "e", "d"}));

    // A new z counts as a new arrival, so it goes last among its equals.
    a->setLocalZOrder(1);
    EXPECT_EQ(draw(root), (Names{"b", "root", "c", "e", "d", "a"}));
    // Setting the same z again changes nothing.
    d->setLocalZOrder(1);
    EXPECT_EQ(draw(root), (Names{"b", "root", "c", "e", "d", "a"}));
    // Adding with a lower z after the order settled still sorts.
    root->addChild(marker("f"), -5);
    EXPECT_EQ(draw(root), (Names{"f", "b", "root", "c", "e", "d", "a"}));
    EXPECT_EQ(root->childrenInDrawOrder().back(), a);
}

TEST_F(DrawOrderTest, AHiddenNodeHidesItsSubtreeAndRemovedChildrenAreNotDrawn) {
    Marker* root = marker("root");
    Marker* branch = marker("branch");
    branch->addChild(marker("leaf"));
    root->addChild(branch);
    Marker* other = marker("other");
    root->addChild(other);
    branch->setVisible(false);
    EXPECT_EQ(draw(root), (Names{"root", "other"}));
    branch->setVisible(true);
    root->removeChild(other);
    EXPECT_EQ(draw(root), (Names{"root", "branch", "leaf"}));
}

// Small child lists are searched, large ones indexed; both keep the first
// child with the tag in order of addition.
class ChildByTagTest : public testing::HarnessFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { harness(); }
};

TEST_P(ChildByTagTest, FirstAddedWinsThroughRemovalsAndRetagging) {
    const int count = GetParam();
    Node* parent = Node::create();
    std::vector<Node*> children;
    for (int i = 0; i < count; ++i) {
        Node* child = Node::create();
        parent->addChild(child, count - i, 100 + i % (count / 2));  // each tag twice
        children.push_back(child);
    }
    const int half = count / 2;
    EXPECT_EQ(parent->getChildByTag(100), children[0]);
    EXPECT_EQ(parent->getChildByTag(100 + half - 1), children[half - 1]);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);

    parent->removeChild(children[0]);
    EXPECT_EQ(parent->getChildByTag(100), children[half]);

    // A child added before the current holder takes the tag over.
    children[1]->setTag(100);
    EXPECT_EQ(parent->getChildByTag(100), children[1]);
    EXPECT_EQ(parent->getChildByTag(101), children[half + 1]);
    // One added later, or moved in z, does not take it from an earlier one.
    children[1]->setLocalZOrder(-3);
    children[half + 2]->setTag(100);
    EXPECT_EQ(parent->getChildByTag(100), children[1]);
    children[1]->setTag(5);
    EXPECT_EQ(parent->getChildByTag(100), children[half]);
    children[1]->setTag(100);

    // A new child with a known tag does not displace the first one.
    Node* late = Node::create();
    parent->addChild(late, 0, 100);
    EXPECT_EQ(parent->getChildByTag(100), children[1]);
    Node* fresh = Node::create();
    parent->addChild(fresh, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), fresh);

    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChildByTagTest, ::testing::Values(6, 200));

}  // namespace
}  // namespace eng
