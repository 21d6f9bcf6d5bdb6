#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/wait_mark.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "tests/engine/support/harness_fixture.h"
#include "tests/engine/support/held_assets.h"

namespace eng {
namespace {

class NamedScene : public Scene {
public:
    NamedScene(std::vector<std::string>* trace, std::string name)
        : trace_(trace), name_(std::move(name)) {}
    bool init() override {
        Scene::init();
        trace_->push_back(name_ + " built");
        scheduleUpdate();
        return true;
    }
    void update(float) override { trace_->push_back(name_ + " update"); }

private:
    std::vector<std::string>* trace_;
    std::string name_;
};

using Trace = std::vector<std::string>;

class SceneWaitTest : public testing::HarnessFixture {
public:
    void SetUp() override {
        harness().runScene(createObject<NamedScene>(&trace_, "A"));
        harness().frame();
        Director::getInstance()->setRenderer(&renderer_);
        trace_.clear();
    }
    std::function<Scene*()> maker(const std::string& name) {
        return [this, name] { return createObject<NamedScene>(&trace_, name); };
    }
    bool ran(const std::string& line) const {
        return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
    }
    Director& director() { return *Director::getInstance(); }
    uint64_t drawsIn(int frames) {
        const uint64_t before = renderer_.drawCalls();
        harness().frames(frames);
        return renderer_.drawCalls() - before;
    }

    Trace trace_;
    NullRenderer renderer_;
    testing::HeldAssets held_;
};

TEST_F(SceneWaitTest,
       AScreenWhoseFilesAreOnTheirWayIsBuiltOnlyWhenTheyArriveWhileTheOldOnePlaysOn) {
    held_.holdScene("B", 0.5f);
    director().replaceScene("B", maker("B"));
    EXPECT_EQ(director().waitingFor(), "B");
    EXPECT_TRUE(harness().logged("Waiting for the data of B"));

    // A short wait shows nothing; a longer one the mark, over the old screen.
    EXPECT_EQ(drawsIn(int(kWaitMarkDelay * 60) - 2), 0u);
    harness().advance(1.f);
    EXPECT_GT(drawsIn(1), 0u);
    EXPECT_FALSE(ran("B built"));
    EXPECT_TRUE(ran("A update"));
    EXPECT_EQ(director().getNextScene(), nullptr);

    held_.releaseAll();
    trace_.clear();
    harness().frame();
    // Built at the frame's start and running in that same frame; no mark.
    EXPECT_EQ(trace_, (Trace{"B built", "B update"}));
    EXPECT_TRUE(harness().logged("The data of B has arrived"));
    EXPECT_EQ(director().waitingFor(), "");
    EXPECT_EQ(drawsIn(3), 0u);
}

TEST_F(SceneWaitTest, ALaterReplacementTakesThePlaceOfAWaitingOne) {
    held_.holdScene("B");
    struct Case {
        const char* name;
        std::function<void(SceneWaitTest&)> replace;
    };
    const std::vector<Case> cases = {
        {"a ready screen", [](SceneWaitTest& t) { t.director().replaceScene("C", t.maker("C")); }},
        {"a built scene",
         [](SceneWaitTest& t) {
             t.director().replaceScene(createObject<NamedScene>(&t.trace_, "C"));
         }},
        {"another waiting screen",
         [](SceneWaitTest& t) {
             t.held_.holdScene("C");
             t.director().replaceScene("C", t.maker("C"));
             t.held_.releaseAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        held_.holdScene("B");
        director().replaceScene("B", maker("B"));
        harness().frames(2);
        c.replace(*this);
        harness().frame();
        held_.releaseAll();
        harness().frames(2);
        EXPECT_TRUE(ran("C built"));
        EXPECT_FALSE(ran("B built"));
        EXPECT_EQ(director().waitingFor(), "");
        trace_.clear();
    }
}

TEST_F(SceneWaitTest, WithEveryFileThereTheScreenIsBuiltAtOnceAsBefore) {
    director().replaceScene("B", maker("B"));
    EXPECT_EQ(trace_, Trace{"B built"});
    EXPECT_TRUE(held_.asked("B"));
    EXPECT_EQ(director().waitingFor(), "");
    harness().frame();
    EXPECT_EQ(trace_, (Trace{"B built", "B update"}));

    // And with no availability at all, as on the desktop.
    AssetAvailability::install(nullptr);
    trace_.clear();
    director().replaceScene("C", maker("C"));
    EXPECT_EQ(trace_, Trace{"C built"});
}

}  // namespace
}  // namespace eng
