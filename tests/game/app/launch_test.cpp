// Launch sequence, first-run seeding and the app's background/foreground.

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "game/front/Loading_Screen.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

// Key families of the sixteen unlockable categories, as stored.
const std::vector<std::string> kFamilies = {
    "makeuplens",  "makeuplash",   "makeupshadow",   "makeupeyebrow", "makeuphair", "makeuplips",
    "makeupblush", "makeupearing", "makeupneckless", "dress",         "hair",       "braclate",
    "prop",        "earing",       "neckless",       "tail",
};

std::string key(const std::string& family, int item) {
    return family + "[" + std::to_string(item) + "]";
}

class LaunchTest : public GameFixture {
protected:
    // Even items stored false, odd items never stored.
    void expectSeeded() {
        for (const std::string& family : kFamilies) {
            for (int item = 1; item <= 10; ++item) {
                SCOPED_TRACE(key(family, item));
                EXPECT_EQ(store().hasKey(key(family, item)), item % 2 == 0);
                EXPECT_FALSE(store().getBoolForKey(key(family, item)));
            }
        }
    }
};

TEST_F(LaunchTest, FirstLaunchSetsUpTheViewMusicMarkersAndLocks) {
    options.frameSize = eng::Size(600, 900);
    launch();

    EXPECT_TRUE(logged("quorimbel_native_start"));
    eng::Director* director = eng::Director::getInstance();
    // The platform's view, of the surface's size, is kept.
    EXPECT_EQ(director->getOpenGLView()->getFrameSize(), eng::Size(600, 900));
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), eng::Size(768, 1024));
    EXPECT_EQ(director->getVisibleSize(), eng::Size(768, 1024));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);

    eng::RecordingAudio& audio = harness().audio();
    EXPECT_EQ(audio.currentMusic(), "QuillowSound.mp3");
    const std::vector<std::string> events = audio.events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "music QuillowSound.mp3 loop");
    EXPECT_EQ(events[1], "volume music 0.5");
    EXPECT_EQ(events[2], "volume effects 1");

    EXPECT_EQ(store().getIntegerForKey("temp2"), 1);
    EXPECT_EQ(store().getIntegerForKey("temp"), 1);
    expectSeeded();
    EXPECT_NE(set_language, nullptr);
    EXPECT_NE(chack_lock, nullptr);
    EXPECT_NE(temp_lang, nullptr);
    EXPECT_NE(temp, nullptr);

    frames(1);
    EXPECT_NE(running<Loading_Screen>(), nullptr);
}

TEST_F(LaunchTest, APlatformWithoutAViewGetsOneFromTheLaunch) {
    harness();
    eng::Director::getInstance()->setOpenGLView(nullptr);
    launch();
    eng::View* view = eng::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "quorimbel");
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(768, 1024));
    frames(1);
    EXPECT_NE(running<Loading_Screen>(), nullptr);
}

TEST_F(LaunchTest, SecondLaunchRewritesNothing) {
    launch();
    store().setBoolForKey("makeuplens[4]", true);
    store().setBoolForKey("tail[10]", true);
    store().flush();

    relaunch();

    EXPECT_TRUE(store().getBoolForKey("makeuplens[4]"));
    EXPECT_TRUE(store().getBoolForKey("tail[10]"));
    EXPECT_FALSE(store().getBoolForKey("makeuplens[2]"));
    // The marker steps were skipped: their handles were never taken.
    EXPECT_EQ(temp_lang, nullptr);
    EXPECT_EQ(temp, nullptr);
    EXPECT_NE(set_language, nullptr);
    EXPECT_NE(chack_lock, nullptr);
}

struct HalfSeeded {
    const char* preset;  // the marker an earlier run left at 1
    bool marksLaunched;  // "temp2" written by this launch
    bool seeds;          // "temp" written and the locks seeded by this launch
};

void PrintTo(const HalfSeeded& c, std::ostream* os) {
    *os << "\"" << c.preset << "\" = 1";
}

class HalfSeededLaunch : public LaunchTest, public ::testing::WithParamInterface<HalfSeeded> {};

TEST_P(HalfSeededLaunch, RunsOnlyTheStepOfTheOtherMarker) {
    const HalfSeeded& c = GetParam();
    store().setIntegerForKey(c.preset, 1);
    store().setBoolForKey("dress[2]", true);  // unlocked in an earlier run
    store().flush();
    launch();

    EXPECT_EQ(store().getIntegerForKey("temp2"), 1);
    EXPECT_EQ(store().getIntegerForKey("temp"), 1);
    EXPECT_EQ(temp_lang != nullptr, c.marksLaunched);
    EXPECT_EQ(temp != nullptr, c.seeds);
    EXPECT_TRUE(store().getBoolForKey("dress[2]"));  // seeding never rewrites a key
    EXPECT_EQ(store().hasKey("makeupneckless[8]"), c.seeds);
}

INSTANTIATE_TEST_SUITE_P(Markers, HalfSeededLaunch,
                         ::testing::Values(HalfSeeded{"temp2", false, true},
                                           HalfSeeded{"temp", true, false}));

TEST_F(LaunchTest, BackgroundPausesAndForegroundResumesWithTheSameScene) {
    launch();
    advance(1.f);
    eng::Node* layer = harness().runningLayer();
    ASSERT_NE(harness().app(), nullptr);

    harness().background();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_TRUE(harness().audio().musicPaused());

    harness().foreground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    EXPECT_FALSE(harness().audio().musicPaused());
    EXPECT_EQ(harness().audio().currentMusic(), "QuillowSound.mp3");
    frames(1);
    EXPECT_EQ(harness().runningLayer(), layer);
}

TEST_F(LaunchTest, AsksForAFullColourSurfaceWithDepthAndStencil) {
    launch();
    eng::Application::setSurfaceAttributes({0, 0, 0, 0, 0, 0});
    eng::Application::getInstance()->initGLContextAttrs();
    const eng::Application::SurfaceAttributes a = eng::Application::surfaceAttributes();
    EXPECT_EQ(a.red, 8);
    EXPECT_EQ(a.green, 8);
    EXPECT_EQ(a.blue, 8);
    EXPECT_EQ(a.alpha, 8);
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
}

}  // namespace
