#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/harness.h"

namespace eng {
namespace {

TEST(Harness, RunsWholeFixedFramesAndRecordsWhatTheGameSaysAndPlays) {
    Harness harness;
    harness.runScene(Scene::create());
    harness.advance(10.5f);
    EXPECT_EQ(Director::getInstance()->frameCount(), 630u);
    EXPECT_NEAR(harness.time(), 10.5, 1e-4);
    harness.advance(0.01f);  // less than a frame still runs one
    EXPECT_EQ(Director::getInstance()->frameCount(), 631u);

    logf("x= %f  y = %f", 1.0, 2.0);
    EXPECT_TRUE(harness.logged("x= 1.000000  y = 2.000000"));
    AudioEngine::getInstance()->playEffect("click.mp3");
    EXPECT_EQ(harness.effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(Application::getCurrentLanguageCode(), "en");
}

TEST(Harness, KeepsTheStoreInAFolderOfItsOwnAndRepeatsItsRandomNumbers) {
    std::string folder;
    uint32_t first = 0;
    {
        Harness harness;
        folder = harness.dataDir();
        ASSERT_FALSE(folder.empty());
        KeyValueStore::getInstance()->setIntegerForKey("temp", 3);
        EXPECT_TRUE(KeyValueStore::getInstance()->flush());
        EXPECT_TRUE(std::filesystem::exists(folder));
        first = arc4random();
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    Harness again;
    EXPECT_NE(again.dataDir(), folder);
    EXPECT_EQ(KeyValueStore::getInstance()->getIntegerForKey("temp"), 0);
    EXPECT_EQ(arc4random(), first);
}

// Touches as "began|moved|ended x,y @frame", in design units.
void recordTouches(Harness& harness, std::vector<std::string>& out) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    auto note = [&harness, &out](const char* what, Touch* touch) {
        const Vec2 at = touch->getLocation();
        out.push_back(std::string(what) + " " + std::to_string(int(std::lround(at.x))) + "," +
                      std::to_string(int(std::lround(at.y))) + " @" +
                      std::to_string(harness.frameCount()));
    };
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [note](Touch* touch, Event*) {
        note("began", touch);
        return true;
    };
    listener->onTouchMoved = [note](Touch* touch, Event*) { note("moved", touch); };
    listener->onTouchEnded = [note](Touch* touch, Event*) { note("ended", touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          layer);
    harness.runScene(scene);
}

struct DragCase {
    long moves;
    double seconds;
    std::vector<std::string> touches;
};

TEST(Harness, DragsSpreadTheirMovesOverTheirSecondsAndWithNoMovesHoldThenLift) {
    const DragCase cases[] = {
        {3,
         0.1,
         {"began 90,90 @0", "moved 190,290 @2", "moved 290,490 @4", "moved 390,690 @6",
          "ended 390,690 @6"}},
        {1, 0.5, {"began 90,90 @0", "moved 390,690 @30", "ended 390,690 @30"}},
        {0, 0.5, {"began 90,90 @0", "ended 390,690 @30"}},
        {-2, 0.0, {"began 90,90 @0", "ended 390,690 @0"}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.moves);
        std::vector<std::string> touches;
        Harness harness;
        recordTouches(harness, touches);
        harness.drag({90, 90}, {390, 690}, c.moves, c.seconds);
        EXPECT_EQ(touches, c.touches);
    }
}

TEST(Harness, CountsTimeInWholeFramesSoALongRunDoesNotDrift) {
    Harness harness;
    harness.runScene(Scene::create());
    harness.frames(60L * 60 * 10);
    EXPECT_EQ(harness.time(), 600.0);
    harness.advance(0.1);  // decimals do not cost a seventh frame
    EXPECT_EQ(harness.frameCount(), 36006);
}

class FrameNotes : public Harness::FrameWatcher {
public:
    explicit FrameNotes(Harness& harness) : harness_(harness) {}
    void frameStarts() override { notes.push_back("starts " + now()); }
    void frameEnded() override { notes.push_back("ended " + now()); }
    std::vector<std::string> notes;

private:
    std::string now() const {
        return std::to_string(harness_.frameCount()) + "/" +
               std::to_string(Director::getInstance()->frameCount());
    }
    Harness& harness_;
};

TEST(Harness, TellsItsWatcherOfEachFrameAndHandsLogLinesOnWhenAsked) {
    std::vector<std::string> lines;
    Harness::Options options;
    options.logLine = [&lines](const std::string& text) { lines.push_back(text); };
    Harness harness(options);
    harness.runScene(Scene::create());
    FrameNotes notes(harness);
    harness.watchFrames(&notes);
    harness.frames(2);
    // The harness's count is the frame being run; the director's, those run.
    EXPECT_EQ(notes.notes,
              (std::vector<std::string>{"starts 1/0", "ended 1/1", "starts 2/1", "ended 2/2"}));

    logf("handed on");
    EXPECT_EQ(lines, std::vector<std::string>{"handed on"});
    EXPECT_TRUE(harness.logs().empty());
}

}  // namespace
}  // namespace eng
