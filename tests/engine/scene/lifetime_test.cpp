/*
 * Follows nodes from creation to destruction and checks what goes with them: timers, actions and
 * touch listeners. Probe nodes set a bool when destroyed and count timer calls, while the harness
 * runs frames that advance the scheduler and drain the autorelease pool at their end. The fixture
 * starts a running scene first, because a node's timers and actions advance only once it has
 * entered one. The last fixture checks the order of teardown itself.
 */
#include <gtest/gtest.h>

#include "engine/actions/move.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

// Reports its own destruction and counts its timer's calls.
class Probe : public Node {
public:
    // The flag may be null for tests that do not watch the destruction; otherwise it must outlive
    // the node.
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    bool* destroyed_;
};

class Failing : public Node {
public:
    // Unlike Probe, this needs a real flag, since the destructor writes through it unchecked.
    explicit Failing(bool* destroyed) : destroyed_(destroyed) {}
    bool init() override { return false; }
    ~Failing() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

class LifetimeTest : public testing::HarnessFixture {
protected:
    void SetUp() override {
        harness();
        scene_ = Scene::create();
        // The scene must be running, so that nodes added to it enter at once.
        harness().runScene(scene_);
    }
    Scene* scene_ = nullptr;
    // What probes report: kept here, as the scene frees its probes after
    // the test body has returned.
    bool looseGone_ = false, addedGone_ = false, retainedGone_ = false;
};

TEST_F(LifetimeTest, CreateFreesWhatInitRejects) {
    // A local flag is enough, as the node is destroyed before createObject returns.
    bool destroyed = false;
    EXPECT_EQ(createObject<Failing>(&destroyed), nullptr);
    EXPECT_TRUE(destroyed);
}

TEST_F(LifetimeTest, ANodeLeftOutOfTheSceneIsFreedAtTheEndOfTheFrame) {
    // The three probes differ in who holds them besides the pool: nobody, the scene, or the test
    // through its own retain. Draining the pool at the end of the frame therefore frees only the
    // first.
    createObject<Probe>(&looseGone_);
    scene_->addChild(createObject<Probe>(&addedGone_));
    Probe* retained = createObject<Probe>(&retainedGone_);
    retained->retain();
    EXPECT_FALSE(looseGone_);
    harness().frame();
    EXPECT_TRUE(looseGone_);
    EXPECT_FALSE(addedGone_);
    EXPECT_FALSE(retainedGone_);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    retained->release();
    EXPECT_TRUE(retainedGone_);
}

TEST_F(LifetimeTest, TimersAndActionsWaitUntilTheNodeEntersAndPauseWhenItLeaves) {
    Probe* probe = createObject<Probe>(nullptr);
    // Without this reference the pool would free the probe at the end of the first frame.
    probe->retain();  // kept out of the scene for a while
    probe->schedule(&Probe::tick);
    probe->runAction(MoveBy::create(1, Vec2(60, 0)));
    harness().frames(5);
    EXPECT_EQ(probe->ticks, 0);
    EXPECT_EQ(probe->getPositionX(), 0);

    Node* holder = Node::create();
    holder->addChild(probe);
    // The holder has its own reference by now, so the test can give up the one it took.
    probe->release();
    scene_->addChild(holder);
    EXPECT_TRUE(probe->isRunning());
    harness().frames(5);
    // Exactly 5: the frames spent outside the scene are not made up for.
    EXPECT_EQ(probe->ticks, 5);
    EXPECT_GT(probe->getPositionX(), 0);

    // Taken out without clean-up, it keeps its timer and action, paused.
    holder->retain();
    // False means no clean-up. The holder was retained just before, because the scene's reference
    // goes away here and the frames below drain the pool.
    scene_->removeChild(holder, false);
    EXPECT_FALSE(probe->isRunning());
    const float x = probe->getPositionX();
    harness().frames(5);
    EXPECT_EQ(probe->ticks, 5);
    EXPECT_EQ(probe->getPositionX(), x);
    scene_->addChild(holder);
    holder->release();
    // One frame is enough for a sixth tick, so the timer resumed and did not have to be scheduled
    // again.
    harness().frames(1);
    EXPECT_EQ(probe->ticks, 6);
    EXPECT_GT(probe->getPositionX(), x);
}

TEST_F(LifetimeTest, RemovingWithCleanupStopsTheWholeSubtree) {
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    Node* branch = Node::create();
    Probe* leaf = createObject<Probe>(nullptr);
    branch->addChild(leaf);
    scene_->addChild(branch);
    leaf->schedule(&Probe::tick, 0.5f);
    leaf->runAction(MoveBy::create(5, Vec2(100, 0)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, leaf);
    // Taken after adding the listener, so other listeners in the dispatcher do not affect the
    // comparison below.
    const size_t listeners = dispatcher->listenerCount();

    // Keeps the leaf readable after the removal, whoever else lets go of it.
    leaf->retain();
    // The clean-up starts at the branch and has to reach the leaf below it, which owns the timer,
    // the action and the listener.
    branch->removeFromParent();
    EXPECT_FALSE(leaf->isScheduled(static_cast<Selector>(&Probe::tick)));
    EXPECT_EQ(leaf->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(dispatcher->listenerCount(), listeners - 1);
    leaf->release();
}

TEST_F(LifetimeTest, AFreedNodeTakesItsTimersAndActionsWithIt) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    bool gone = false;
    Probe* probe = createObject<Probe>(&gone);
    probe->schedule(&Probe::tick);
    probe->runAction(MoveBy::create(5, Vec2(100, 0)));
    // Counted relative to what is already there, so the check needs no empty scheduler.
    const size_t timers = scheduler->timerCount();
    harness().frame();  // never added: the pool frees it
    EXPECT_TRUE(gone);
    EXPECT_EQ(scheduler->timerCount(), timers - 1);
    harness().frames(3);  // nothing left that points at it
}

// The harness ends in TearDown, before any member of the fixture: a node the
// scene still holds then reports into a member that is alive.
class HarnessEndTest : public testing::HarnessFixture {
protected:
    // Runs once the harness has ended but while gone_ is still alive; by then the probe must have
    // reported.
    void afterHarness() override { EXPECT_TRUE(gone_) << "the scene outlived TearDown"; }
    bool gone_ = false;
};

TEST_F(HarnessEndTest, FreesTheScenesNodesBeforeTheFixturesMembersGo) {
    harness();
    Scene* scene = Scene::create();
    harness().runScene(scene);
    scene->addChild(createObject<Probe>(&gone_));
    // Drains the pool, which leaves the scene as the probe's only holder. The flag must still be
    // false, or the later check would prove nothing.
    harness().frame();
    EXPECT_FALSE(gone_);
}

}  // namespace
}  // namespace eng
