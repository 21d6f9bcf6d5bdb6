#include <algorithm>

#include "engine/actions/actions.h"
#include "tests/engine/actions/frame_test.h"

namespace eng {
namespace {

using StackedMoves = FrameTest;

TEST_F(StackedMoves, MovesOnOneNodeAddUp) {
    Node* node = addNode(Vec2(10, 20));
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    node->runAction(MoveTo::create(1, Vec2(10, 120)));  // by (0, 100) from where it started
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 10 + 25, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20 + 25 + 25, 1e-3);
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 170, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(StackedMoves, ANodeMovedByHandKeepsThatOffset) {
    Node* node = addNode(Vec2(0, 0));
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    frames(30);
    node->setPosition(node->getPosition() + Vec2(1000, 5));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 1060, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
}

TEST_F(StackedMoves, JumpsPeakAtTheirHeightAndLandBetweenHops) {
    struct Case {
        int jumps;
        float height;
        std::vector<int> apexFrames, landingFrames;
    };
    const Case cases[] = {{1, 50, {30}, {60}}, {3, 5, {10, 30, 50}, {20, 40, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        Node* node = addNode(Vec2(100, 200));
        node->runAction(JumpBy::create(1, Vec2(0, 0), c.height, c.jumps));
        float highest = 0;
        for (int f = 1; f <= 60; ++f) {
            frame();
            const float lift = node->getPositionY() - 200;
            highest = std::max(highest, lift);
            if (std::count(c.apexFrames.begin(), c.apexFrames.end(), f)) {
                EXPECT_NEAR(lift, c.height, 1e-3) << "frame " << f;
            }
            if (std::count(c.landingFrames.begin(), c.landingFrames.end(), f)) {
                EXPECT_NEAR(lift, 0, 1e-3) << "frame " << f;
            }
        }
        EXPECT_NEAR(highest, c.height, 1e-3);
        EXPECT_EQ(node->getPosition(), Vec2(100, 200));
    }
}

TEST_F(StackedMoves, AJumpRidesOnAMove) {
    Node* node = addNode(Vec2(0, 0));
    node->runAction(JumpBy::create(1, Vec2(100, 0), 20, 1));
    node->runAction(MoveBy::create(1, Vec2(0, -30)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20 - 15, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -30, 1e-3);
}

// A slide-out panel touched again while its eased slide still runs: the
// second, opposite slide stacks on the first and everything ends back home.
TEST_F(StackedMoves, OpposingEasedSlidesStartedMidWayEndWhereTheyBegan) {
    auto slide = [](float seconds, float by) {
        return Sequence::create(DelayTime::create(0),
                                EaseBackOut::create(MoveBy::create(seconds, Vec2(by, 0))));
    };
    const float durations[] = {0.5f, 0.7f, 0.9f, 1.1f, 1.3f};
    std::vector<Node*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons.push_back(addNode(Vec2(60, 960)));
        buttons.back()->runAction(slide(durations[i], 120.f * float(i)));
    }
    frames(60);
    for (int i = 0; i < 5; ++i)
        buttons[size_t(i)]->runAction(slide(durations[i], -120.f * float(i)));
    frames(120);
    for (Node* button : buttons) {
        EXPECT_NEAR(button->getPositionX(), 60, 1e-3);
        EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    }
}

}  // namespace
}  // namespace eng
