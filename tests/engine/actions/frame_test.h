#pragma once
#include <gtest/gtest.h>

#include "engine/actions/action_manager.h"
#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scheduler/scheduler.h"

namespace eng {

// A running root node and a frame clock that steps timers, then actions, then
// drains the pool, in the director's order.
class FrameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void SetUp() override {
        root_ = Node::create();
        root_->retain();
        root_->onEnter();
        AutoreleasePool::instance().drain();
    }
    void TearDown() override {
        root_->onExit();
        root_->cleanup();
        root_->release();
        AutoreleasePool::instance().drain();
        Director::reset();
    }
    Node* addNode(Vec2 at = {}) {
        Node* node = Node::create();
        node->setPosition(at);
        root_->addChild(node);
        return node;
    }
    void frame(float dt = kFrame) {
        Director* director = Director::getInstance();
        director->getScheduler()->update(dt);
        director->getActionManager()->update(dt);
        AutoreleasePool::instance().drain();
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            frame(dt);
    }
    ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

    Node* root_ = nullptr;
};

// Steps an action by hand until it is done; returns the number of steps.
inline int runToEnd(Action* action, Node* target, float dt = 1.f / 60, int limit = 1000000) {
    action->startWithTarget(target);
    int steps = 0;
    while (!action->isDone() && steps < limit) {
        action->step(dt);
        ++steps;
    }
    return steps;
}

}  // namespace eng
