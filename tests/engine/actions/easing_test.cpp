#include <algorithm>
#include <functional>

#include "engine/actions/actions.h"
#include "tests/engine/actions/frame_test.h"

namespace eng {
namespace {

struct Extremes {
    float min = 1e9f, max = -1e9f;
};

Extremes sample(const std::function<float(float)>& ease) {
    Extremes e;
    for (int i = 0; i <= 10000; ++i) {
        const float v = ease(float(i) / 10000);
        e.min = std::min(e.min, v);
        e.max = std::max(e.max, v);
    }
    return e;
}

TEST(BackEasing, StartsAndEndsExactlyAndOvershootsByTheUsualTenPercent) {
    struct Case {
        const char* name;
        float (*ease)(float);
        float min, max;
    };
    const Case cases[] = {
        {"back out", &EaseBackOut::ease, 0.f, 1.1f},
        {"back in-out", &EaseBackInOut::ease, -0.1f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ease(0), 0.f);
        EXPECT_EQ(c.ease(1), 1.f);
        const Extremes e = sample(c.ease);
        EXPECT_NEAR(e.min, c.min, 1e-3);
        EXPECT_NEAR(e.max, c.max, 1e-3);
    }
    // The in-out curve is point-symmetric about its middle.
    for (float t : {0.1f, 0.2f, 0.35f}) {
        EXPECT_NEAR(EaseBackInOut::ease(t) + EaseBackInOut::ease(1 - t), 1.f, 1e-5);
    }
    EXPECT_NEAR(EaseBackInOut::ease(0.5f), 0.5f, 1e-6);
}

using EasedMove = FrameTest;

TEST_F(EasedMove, OvershootsThenSettlesOnTheTarget) {
    Node* node = addNode(Vec2(60, 960));
    node->runAction(EaseBackOut::create(MoveBy::create(1, Vec2(100, 0))));
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_NEAR(furthest, 60 + 110, 0.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 160);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EasedMove, BackInOutPullsBackBeforeItGoes) {
    Node* node = addNode(Vec2(0, 0));
    node->runAction(EaseBackInOut::create(MoveBy::create(1, Vec2(-768, 0))));
    float most = 0, least = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        most = std::max(most, node->getPositionX());
        least = std::min(least, node->getPositionX());
    }
    EXPECT_NEAR(most, 76.8f, 0.5f);
    EXPECT_NEAR(least, -768 - 76.8f, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), -768);
}

}  // namespace
}  // namespace eng
