#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/wait_mark.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "tests/engine/support/harness_fixture.h"
#include "tests/engine/support/held_assets.h"
#include "tests/engine/support/test_images.h"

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

// Counts the white quads drawn: the wait mark's lit dots.
class WhiteCounter : public Renderer {
public:
    void beginFrame(Color4B) override { white_ = 0; }
    void drawTriangles(const Texture*, std::span<const Vertex> vertices, std::span<const int>,
                       BlendMode) override {
        const Color4B c = vertices.empty() ? Color4B{} : vertices.front().color;
        white_ += c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    }
    void endFrame() override {}
    int white() const { return white_; }

private:
    int white_ = 0;
};

// The platform may say a screen's packs are in while a file its plan lists
// still comes from another: the screen waits for that too, but not for its
// music. The mark fills by the share of bytes the platform reports.
class PlannedWaitTest : public SceneWaitTest {
public:
    void SetUp() override {
        std::ofstream(folder_.file("scene_images.txt"), std::ios::binary)
            << "scene B\nimage b.png\nfile b.mp3\nmusic song.mp3\n";
        options.assetDir = folder_.path();
        SceneWaitTest::SetUp();
    }
    testing::TempFolder folder_;
};

TEST_F(PlannedWaitTest, AScreenWaitsForEveryFileItsPlanListsButItsMusic) {
    const struct {
        const char* held;
        bool waits;
    } cases[] = {{"b.png", true}, {"b.mp3", true}, {"song.mp3", false}, {"c.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        held_.holdFile(c.held);
        director().replaceScene("B", maker("B"));
        harness().frame();
        EXPECT_EQ(ran("B built"), !c.waits);
        held_.releaseAll();
        harness().frame();
        EXPECT_TRUE(ran("B built"));
        director().replaceScene(createObject<NamedScene>(&trace_, "A"));
        harness().frame();
        trace_.clear();
    }
}

TEST_F(PlannedWaitTest, TheMarkFillsWithTheShareOfBytesTheSceneHas) {
    WhiteCounter counter;
    director().setRenderer(&counter);
    held_.holdScene("B");
    director().replaceScene("B", maker("B"));
    harness().advance(1.f);
    const struct {
        float progress;
        int lit;
    } cases[] = {{0.f, 0}, {0.25f, 3}, {0.5f, 6}, {0.99f, 11}};
    for (const auto& c : cases) {
        held_.setProgress(c.progress);
        harness().frame();
        // One dot circles in its own colour, lit or not.
        EXPECT_LE(counter.white(), c.lit) << c.progress;
        EXPECT_GE(counter.white(), c.lit - 1) << c.progress;
    }
    director().setRenderer(nullptr);
}

}  // namespace
}  // namespace eng
