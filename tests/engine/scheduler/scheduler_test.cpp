/*
 * Drives the scheduler by hand and checks in which frames callbacks fire. The fixture's frames()
 * advances a global frame number, updates the scheduler with a chosen dt and drains the pool,
 * while probe nodes record that number in each callback. With no scene involved, SetUp enters a
 * root node itself, so that children added to it run. Most expectations are frame numbers at 60
 * frames a second, where 0.5 s is frame 30.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scheduler/scheduler.h"

namespace eng {
namespace {

// Global so that the probes can read it without a link to the fixture. SetUp sets it to 0, and the
// first frame is 1.
int frameNumber = 0;

// Records the frames its callbacks fire in; `onTick` lets a test act inside.
class Probe : public Node {
public:
    void tick(float dt) {
        ticks.push_back(frameNumber);
        dts.push_back(dt);
        trace += 't';
        // Runs after the tick is recorded, so ticks.size() inside the hook already counts the
        // current call.
        if (onTick) onTick();
    }
    void other(float) { others.push_back(frameNumber); }
    void update(float) override {
        updates.push_back(frameNumber);
        trace += 'u';
    }
    std::vector<int> ticks, others, updates;
    std::string trace;
    std::vector<float> dts;
    std::function<void()> onTick;
};

// Its first callback frees it (the root holds its only reference).
class SelfRemover : public Node {
public:
    void leave(float) { removeFromParent(); }
    void stay(float) { ADD_FAILURE() << "called after its node was freed"; }
};

class SchedulerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    void SetUp() override {
        frameNumber = 0;
        root_ = Node::create();
        root_->retain();
        // Entered by hand; otherwise timers of nodes below it would stay paused.
        root_->onEnter();
    }
    // The nodes go first, while the scheduler that holds their timers still exists. The drain
    // frees what only the pool still holds, and the director is reset last so the next test starts
    // with a new one.
    void TearDown() override {
        root_->onExit();
        root_->cleanup();
        root_->release();
        AutoreleasePool::instance().drain();
        Director::reset();
    }
    Probe* addProbe() {
        auto* probe = createObject<Probe>();
        root_->addChild(probe);
        return probe;
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++frameNumber;
            scheduler().update(dt);
            // Nodes created since the last frame lose the pool's reference here, so one that
            // nobody else holds is gone afterwards.
            AutoreleasePool::instance().drain();
        }
    }
    Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }

    Node* root_ = nullptr;
};

TEST_F(SchedulerTest, IntervalsFireOnTimeWithoutDrift) {
    Probe* probe = addProbe();
    probe->schedule(&Probe::tick, 0.5f);
    frames(90);
    EXPECT_EQ(probe->ticks, (std::vector<int>{30, 60, 90}));
    // The callback gets the time since its last call, not the dt of a single frame.
    EXPECT_FLOAT_EQ(probe->dts.front(), 0.5f);

    struct Case {
        float interval, dt;
        int frames;
        size_t fires;
    };
    // Intervals that frames do not divide: dropping the remainder would fire late.
    const Case cases[] = {
        {0.25f, 0.1f, 100, 40}, {0.5f, 0.3f, 100, 60}, {0.5f, kFrame, 60 * 3600, 7200}};
    // The expected count is total time over interval: 100 * 0.1 / 0.25 = 40 and 100 * 0.3 / 0.5 =
    // 60. Starting from zero after each call would fire every third frame in the first case, 33
    // times, and every second frame in the second, 50 times. The last case is an hour of frames,
    // where small rounding errors could add up.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " every " << c.dt);
        Probe* p = addProbe();
        p->schedule(&Probe::tick, c.interval);
        frames(c.frames, c.dt);
        EXPECT_EQ(p->ticks.size(), c.fires);
        // The probe stays under the root, so its timer would go on running through the later
        // cases.
        p->unscheduleAllCallbacks();
    }
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFramesDt) {
    Probe* probe = addProbe();
    probe->schedule(&Probe::tick, 0);
    frames(3, 0.02f);
    EXPECT_EQ(probe->ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe->dts, (std::vector<float>{0.02f, 0.02f, 0.02f}));
}

TEST_F(SchedulerTest, OneShotsFireOnceAfterTheirDelay) {
    struct Case {
        float delay;
        int frame;
    };
    for (const Case& c : {Case{0, 1}, Case{0.1f, 6}, Case{1, 60}}) {
        SCOPED_TRACE(c.delay);
        // Restarts the count so that each case can name its frame from 1.
        frameNumber = 0;
        Probe* probe = addProbe();
        probe->scheduleOnce(&Probe::tick, c.delay);
        // Twice the longest delay, so a one-shot that repeated would be noticed.
        frames(120);
        EXPECT_EQ(probe->ticks, std::vector<int>{c.frame});
        EXPECT_FALSE(probe->isScheduled(static_cast<Selector>(&Probe::tick)));
    }
}

TEST_F(SchedulerTest, RepeatCountAndInitialDelay) {
    Probe* probe = addProbe();
    // Interval 0.1, two repeats, initial delay 0.5: the first call comes at frame 30, and the two
    // repeats follow 6 frames apart.
    probe->schedule(&Probe::tick, 0.1f, 2, 0.5f);
    frames(120);
    EXPECT_EQ(probe->ticks, (std::vector<int>{30, 36, 42}));
}

TEST_F(SchedulerTest, AskingForAPendingOneShotKeepsThePendingOne) {
    Probe* probe = addProbe();
    probe->scheduleOnce(&Probe::tick, 1);
    frames(30);
    // Asked at frame 30. Had it restarted the delay, the call would come at frame 90 instead of
    // 60.
    probe->scheduleOnce(&Probe::tick, 1);
    frames(60);
    EXPECT_EQ(probe->ticks, std::vector<int>{60});
    // Once it has fired, asking again starts a new one.
    probe->scheduleOnce(&Probe::tick, 0.5f);
    frames(60);
    EXPECT_EQ(probe->ticks, (std::vector<int>{60, 120}));
}

TEST_F(SchedulerTest, CallbacksMayRescheduleAndUnscheduleDuringTheUpdate) {
    Probe* probe = addProbe();
    Probe* neighbour = addProbe();
    neighbour->schedule(&Probe::other, 0);
    // Changes the timers while the scheduler is walking through them: it stops another node's
    // timer at frame 12, its own at frame 18, and adds a one-shot each time.
    probe->onTick = [&] {
        if (probe->ticks.size() == 2) neighbour->unschedule(&Probe::other);
        if (probe->ticks.size() == 3) probe->unschedule(&Probe::tick);
        probe->scheduleOnce(&Probe::other, 0);  // fires on the next frame
    };
    probe->schedule(&Probe::tick, 0.1f);
    frames(60);
    EXPECT_EQ(probe->ticks, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(probe->others, (std::vector<int>{7, 13, 19}));
    // The neighbour's timer was scheduled first, so it still fires in frame 12 before the probe
    // stops it.
    EXPECT_EQ(neighbour->others.size(), 12u);
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, AOneShotMayAskForItselfAgain) {
    Probe* probe = addProbe();
    probe->onTick = [&] {
        // The one-shot must no longer count as pending while its callback runs, or this request
        // would be ignored like the repeated one in the test above.
        if (probe->ticks.size() < 3) probe->scheduleOnce(&Probe::tick, 0.5f);
    };
    probe->scheduleOnce(&Probe::tick, 0.5f);
    frames(200);
    EXPECT_EQ(probe->ticks, (std::vector<int>{30, 60, 90}));
}

TEST_F(SchedulerTest, TimersDieWithTheirNode) {
    Probe* removed = addProbe();
    removed->schedule(&Probe::tick, 0);
    removed->scheduleUpdate();
    // Keeps the node alive through the removal, so that the timers vanish by clean-up and not by
    // destruction. Adding it back must not revive them.
    removed->retain();
    removed->removeFromParent();  // with cleanup
    EXPECT_EQ(scheduler().timerCount(), 0u);
    root_->addChild(removed);
    removed->release();
    frames(5);
    EXPECT_TRUE(removed->ticks.empty());

    // Freed inside its own callback, with more of its timers still due.
    auto* doomed = createObject<SelfRemover>();
    root_->addChild(doomed);
    // Drops the pool's reference. The root's is then the last one, and leave() destroys the node
    // in the middle of the update.
    AutoreleasePool::instance().drain();
    doomed->schedule(&SelfRemover::leave, 0);
    // Due in the same frame as leave() but scheduled after it, so the scheduler must skip it once
    // the node is gone.
    doomed->schedule(&SelfRemover::stay, 0);
    frames(3);
    // The one child left is the node added back earlier.
    EXPECT_EQ(root_->getChildrenCount(), 1u);
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, TimersWaitWhileTheirNodeIsNotRunning) {
    auto* probe = createObject<Probe>();
    probe->retain();
    probe->schedule(&Probe::tick, 0.5f);
    frames(60);
    EXPECT_TRUE(probe->ticks.empty());
    root_->addChild(probe);
    frames(15);
    probe->removeFromParentAndCleanup(false);
    frames(60);
    root_->addChild(probe);
    frames(15);
    // Only running frames count towards the interval: 15 in frames 61 to 75 and 15 in frames 136
    // to 150 make up the 30 needed.
    EXPECT_EQ(probe->ticks, std::vector<int>{150});
    probe->release();
}

TEST_F(SchedulerTest, UpdateCallbacksRunEveryFrameBeforeTimers) {
    Probe* probe = addProbe();
    probe->schedule(&Probe::tick, 0);
    probe->scheduleUpdate();
    frames(2);
    // Update comes first in each frame although the timer was scheduled before it.
    EXPECT_EQ(probe->trace, "utut");
    EXPECT_EQ(probe->updates, (std::vector<int>{1, 2}));
    probe->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(probe->trace,
              "utut"
              "t");
}

}  // namespace
}  // namespace eng
