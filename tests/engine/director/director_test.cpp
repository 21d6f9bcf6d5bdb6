#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"

namespace eng {
namespace {

// A scene that reports its life and its per-frame updates into one list.
class TracingScene : public Scene {
public:
    TracingScene(std::vector<std::string>* trace, std::string name)
        : trace_(trace), name_(std::move(name)) {}
    bool init() override {
        Scene::init();
        scheduleUpdate();
        schedule(&TracingScene::tick, 0.5f);
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        trace_->push_back(name_ + " enter");
    }
    void onExit() override {
        trace_->push_back(name_ + " exit");
        Scene::onExit();
    }
    void update(float) override { trace_->push_back(name_ + " update"); }
    void tick(float) {}
    ~TracingScene() override { trace_->push_back(name_ + " freed"); }

private:
    std::vector<std::string>* trace_;
    std::string name_;
};

using Trace = std::vector<std::string>;

class DirectorTest : public testing::HarnessFixture {
protected:
    void SetUp() override { harness(); }
    TracingScene* scene(const std::string& name) {
        return createObject<TracingScene>(&trace_, name);
    }
    Director& director() { return *Director::getInstance(); }
    std::vector<std::string> trace_;
};

TEST_F(DirectorTest, AReplacementWaitsForTheNextFrameBoundary) {
    TracingScene* first = scene("A");
    harness().runScene(first);
    harness().frame();
    TracingScene* second = scene("B");
    trace_.clear();

    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(director().getNextScene(), second);
    EXPECT_TRUE(trace_.empty());

    harness().frame();
    // The old scene leaves, loses its timers and is freed before the new
    // one's first update of that same frame.
    EXPECT_EQ(trace_, (Trace{"A exit", "A freed", "B enter", "B update"}));
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(director().getNextScene(), nullptr);
    EXPECT_TRUE(second->isScheduled(static_cast<Selector>(&TracingScene::tick)));
}

TEST_F(DirectorTest, OnlyTheLastOfSeveralReplacementsInOneFrameIsShown) {
    harness().runScene(scene("A"));
    harness().frame();
    director().replaceScene(scene("B"));
    director().replaceScene(scene("C"));
    trace_.clear();
    harness().frame();
    // B never runs; the frame's pool frees it at the end.
    EXPECT_EQ(trace_, (Trace{"A exit", "A freed", "C enter", "C update", "B freed"}));
}

TEST_F(DirectorTest, TasksFromAnotherThreadRunOnTheMainThreadAtTheStartOfTheNextFrame) {
    harness().runScene(scene("A"));
    harness().frame();
    trace_.clear();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] {
        director().runOnMainThread([&] {
            ranOn = std::this_thread::get_id();
            trace_.push_back("task");
            // Queued from a task: waits for the frame after.
            director().runOnMainThread([&] { trace_.push_back("later task"); });
        });
    });
    worker.join();
    EXPECT_TRUE(trace_.empty());
    harness().frame();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(trace_, (Trace{"task", "A update"}));
    harness().frame();
    EXPECT_EQ(trace_, (Trace{"task", "A update", "later task", "A update"}));
}

TEST_F(DirectorTest, AStoppedAnimationRunsNothingUntilStartedAgain) {
    harness().runScene(scene("A"));
    harness().frame();
    const uint64_t frames = director().frameCount();
    director().stopAnimation();
    director().runOnMainThread([&] { trace_.push_back("task"); });
    director().replaceScene(scene("B"));
    trace_.clear();
    harness().frames(3);
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(director().frameCount(), frames);
    director().startAnimation();
    harness().frame();
    EXPECT_EQ(trace_, (Trace{"task", "A exit", "A freed", "B enter", "B update"}));
}

TEST(DirectorView, ConvertsBetweenViewPixelsAndDesignUnits) {
    Harness::Options options;
    options.frameSize = Size(576, 768);
    Harness harness(options);
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getVisibleSize(), Size(768, 1024));
    const Vec2 design = director->convertToGL(Vec2(144, 192));
    EXPECT_FLOAT_EQ(design.x, 192);
    EXPECT_FLOAT_EQ(design.y, 768);
    const Vec2 view = director->convertToUI(design);
    EXPECT_FLOAT_EQ(view.x, 144);
    EXPECT_FLOAT_EQ(view.y, 192);
}

TEST(DirectorView, AViewIsCreatedWithItsNameWhenNoneIsSet) {
    Director::reset();
    Director* director = Director::getInstance();
    ASSERT_EQ(director->getOpenGLView(), nullptr);
    View* view = View::create("Quorimbel");
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Quorimbel");
    EXPECT_EQ(director->getVisibleSize(), Size(768, 1024));
    Director::reset();
}

}  // namespace
}  // namespace eng
