#pragma once
// A gtest fixture that runs the real game headless: the engine's harness
// (fixed 1/60 s frames, recorded sounds and log lines, the store in a
// temporary folder) with the recording host installed.
//
//   class MenuTest : public testing_support::GameFixture {};
//   TEST_F(MenuTest, PlayButton) {
//       options.language = "fr";            // harness options, before launch
//       store().setIntegerForKey("set_language", 7);
//       host.setScaleLevel(0.9f);            // host answers, missing methods
//       launchToMainMenu();
//       tap(384, 200);
//       EXPECT_TRUE(running<HelloWorld>());
//   }
//
// Every test starts from a fresh process's state: the game's globals are put
// back to their launch values, the store folder is empty, the host has no
// calls. The harness is made on first use (harness(), store(), launch()), so
// set `options` before that; it ends before the fixture's members do.
// relaunch() starts the app again on the same stored data, as the next run
// of the app would. QUORIMBEL_HARNESS_LOG=1 in the environment echoes the
// game's log lines to stderr.
//
// A helper that a test cannot go on without (entering a screen, opening a
// panel) returns a [[nodiscard]] ::testing::AssertionResult, and the test
// asserts it: ASSERT_TRUE(openLevel()). No void helper uses ASSERT_*: its
// return would leave only the helper, and the test would run on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/testing/harness.h"
#include "engine/testing/temporary_folder.h"
#include "tests/engine/support/harness_fixture.h"
#include "tests/game/support/recording_host.h"

namespace eng {
class KeyValueStore;
class Scene;
}  // namespace eng

namespace testing_support {

class GameFixture : public eng::testing::HarnessFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    // `options` (the harness's, for the next launch: language, frame size,
    // assets...) has dataDir set to the fixture's own folder, kept across
    // relaunch().
    RecordingHost host;

    // The store the game will use; set keys up before launch, read them after.
    eng::KeyValueStore& store();
    // Starts the app as the platform does, through the native-start hook.
    void launch();
    // Launches and runs past the loading screen onto the main menu.
    void launchToMainMenu();
    // Ends this run and starts the next one on the same stored data.
    void relaunch();

    void advance(float seconds) { harness().advance(seconds); }
    void frames(int n) { harness().frames(n); }
    void tap(float x, float y) { harness().tap({x, y}); }
    void tap(eng::Vec2 p) { harness().tap(p); }
    void back() { harness().back(); }

    bool logged(const std::string& line) { return harness().logged(line); }
    size_t countLogged(const std::string& line) { return harness().countLogged(line); }
    // Log lines that start with `prefix`, in order.
    std::vector<std::string> logsStartingWith(const std::string& prefix);
    std::vector<std::string> effects() { return harness().effects(); }
    size_t countEffect(const std::string& file);

    // The running screen as its class, or null when another class runs.
    template <class T>
    T* running() {
        return dynamic_cast<T*>(harness().runningLayer());
    }
    // Replaces the running scene with a new T::createScene() (after launch)
    // and runs one frame, so T is the running screen.
    template <class T>
    T* show() {
        replaceScene(T::createScene());
        return running<T>();
    }
    // Children of `parent` that are of class T, in order of addition.
    template <class T>
    static std::vector<T*> childrenOf(const eng::Node* parent) {
        std::vector<T*> found;
        for (eng::Node* child : parent->getChildren()) {
            if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
        }
        return found;
    }
    // Where a node's bounding-box centre lies in design space.
    static eng::Vec2 worldCentre(const eng::Node* node);

private:
    void replaceScene(eng::Scene* scene);

    eng::TemporaryFolder dataDir_;
};

}  // namespace testing_support
