#include "engine/actions/actions.h"
#include "engine/base/create.h"
#include "tests/engine/actions/frame_test.h"

namespace eng {
namespace {

class ActionManagerTest : public FrameTest {
protected:
    // A node whose only owner is the root, so removing it frees it.
    Node* ownedByRoot(Vec2 at = {}) {
        Node* node = addNode(at);
        AutoreleasePool::instance().drain();
        return node;
    }
};

TEST_F(ActionManagerTest, AFinishedActionIsReleasedAndRemoved) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    move->retain();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(move->referenceCount(), 2u);
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(actions().totalActions(), 0u);
    EXPECT_EQ(move->referenceCount(), 1u);
    move->release();
}

TEST_F(ActionManagerTest, ActionsWaitWhileTheirNodeIsNotRunning) {
    Node* node = Node::create();
    node->retain();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0);
    root_->addChild(node);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->removeFromParentAndCleanup(false);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    root_->addChild(node);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    node->release();
}

TEST_F(ActionManagerTest, RemovingANodeWithCleanupStopsAndReleasesItsActions) {
    Node* node = addNode();
    node->retain();
    Action* pulse = node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.8f), ScaleTo::create(0.5f, 1))));
    pulse->retain();
    AutoreleasePool::instance().drain();
    frames(10);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pulse->referenceCount(), 1u);
    const float scale = node->getScale();
    root_->addChild(node);
    frames(10);
    EXPECT_EQ(node->getScale(), scale);
    pulse->release();
    node->release();
}

TEST_F(ActionManagerTest, ActionsMayStopOrStartActionsOfTheirOwnNodeWhileRunning) {
    Node* node = addNode();
    Node* other = addNode();
    other->runAction(MoveBy::create(1, Vec2(0, 60)));
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                         node->stopAllActions();
                                         node->runAction(MoveBy::create(0.25f, Vec2(0, -10)));
                                     }),
                                     DelayTime::create(5)));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // only the one it started
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -10, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(other->getPositionY(), 30, 1e-3);
}

TEST_F(ActionManagerTest, AnActionMayFreeItsOwnNode) {
    Node* doomed = ownedByRoot();
    Node* neighbour = addNode();
    doomed->runAction(MoveBy::create(1, Vec2(10, 0)));
    doomed->runAction(Sequence::create(DelayTime::create(0.1f),
                                       CallFunc::create([doomed] { doomed->removeFromParent(); })));
    doomed->runAction(ScaleTo::create(1, 3));
    neighbour->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(60);
    EXPECT_EQ(root_->getChildrenCount(), 1u);
    EXPECT_NEAR(neighbour->getPositionX(), 60, 1e-3);
    EXPECT_EQ(actions().totalActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionMayStopAnotherNodesAction) {
    Node* node = addNode();
    Node* other = addNode();
    Action* otherMove = other->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create([&] { other->stopAction(otherMove); })));
    frames(60);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-3);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

// An action started by a timer begins at the frame's end time: a 1 s move
// started by the 0.5 s one-shot has arrived at 1.5 s, not a frame earlier.
class Starter : public Node {
public:
    void start(float) { runAction(MoveBy::create(1, Vec2(60, 0))); }
};

TEST_F(ActionManagerTest, AnActionStartedByATimerRunsFromTheEndOfThatFrame) {
    auto* starter = createObject<Starter>();
    root_->addChild(starter);
    starter->scheduleOnce(&Starter::start, 0.5f);
    frames(89);
    EXPECT_EQ(starter->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(starter->getPositionX(), 59, 1e-3);
    frame();
    EXPECT_EQ(starter->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(starter->getPositionX(), 60);
}

TEST_F(ActionManagerTest, ARunningActionIsNotStartedAgainOnThisOrAnotherNode) {
    Node* node = addNode();
    Node* other = addNode();
    Action* move = MoveBy::create(1, Vec2(60, 0));
    node->runAction(move);
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_EQ(other->getPositionX(), 0);
}

}  // namespace
}  // namespace eng
