// The game in a real window, in real time: another thread plays the user,
// putting window events and clicks on SDL's queue, and reads the game's log.

#include "platform/desktop/window_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"
#include "platform/automation/options.h"

namespace {

using namespace std::chrono_literals;

// The log lines written so far, and a wait for one of them.
class LogWatch {
public:
    LogWatch() {
        eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.push_back(text);
            changed_.notify_all();
        });
    }
    ~LogWatch() { eng::setLogSink(nullptr); }

    // Waits for a line that starts with `start`.
    bool waitFor(const std::string& start, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] {
            return std::any_of(lines_.begin(), lines_.end(),
                               [&](const std::string& line) { return line.starts_with(start); });
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

void pushWindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    SDL_PushEvent(&e);
}

// A click of the left button at a window pixel.
void pushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

class WindowLoopTest : public ::testing::Test {
protected:
    WindowLoopTest() {
        options_.dataDir = dataDir_.path();
        options_.lang = "en";
        options_.seed = 1;
        // A language chosen in an earlier run: the main menu logs its id.
        eng::KeyValueStore::setFolder(dataDir_.path());
        eng::KeyValueStore::getInstance()->setIntegerForKey("set_language", 1);
        EXPECT_TRUE(eng::KeyValueStore::getInstance()->flush());
        eng::KeyValueStore::resetInstance();
    }
    ~WindowLoopTest() override {
        std::error_code ignored;
        eng::KeyValueStore::resetInstance();
        eng::KeyValueStore::setFolder("");
    }

    eng::TemporaryFolder dataDir_{"quorimbel-window"};
    automation::Options options_;
    LogWatch log_;
};

// The default window is 576 x 768 pixels: a pixel is 4/3 design units. After
// the size event below it is 384 x 512: two units a pixel. Design y grows
// upwards, window y downwards.
TEST_F(WindowLoopTest, PlaysUntilTheWindowClosesPausingWhileMinimisedAndFollowingItsSize) {
    bool menu = false, paused = false, resumed = false, chosen = false;
    std::thread user([&] {
        menu = log_.waitFor("ID", 60s);  // the main menu, after the loading screen
        if (menu) {
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            paused = log_.waitFor("The window is minimised: pausing", 10s);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            resumed = log_.waitFor("The window is back: resuming", 10s);

            pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 384, 512);
            pushClick(50, 357);               // the language button, at design (100, 310)
            std::this_thread::sleep_for(3s);  // the overlay's buttons fly in
            pushClick(90, 227);               // French, at design (180, 570)
            chosen = log_.waitFor("lang_id3", 10s);
        }
        pushQuit();
    });
    const std::optional<int> code = desktop::runWindowed(options_);
    user.join();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(chosen);
}

TEST(WindowLoop, LeavesItToTheCallerWhenNoDisplayAnswers) {
    const std::string display = getenv("DISPLAY");
    setenv("DISPLAY", ":4095", 1);  // nothing listens there
    const std::optional<int> code = desktop::runWindowed(automation::Options{});
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(code, std::nullopt);
}

}  // namespace
