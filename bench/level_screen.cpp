// The level screen after a long stay: the cost of one frame and of one touch
// at 1, 30 and 120 simulated minutes. Bubbles that have risen or popped leave
// the scene, so both costs should stay flat however long the screen runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/director/director.h"
#include "engine/testing/harness.h"
#include "game/app/Game_app.h"
#include "game/app/shared_state.h"
#include "game/level/level_screen.h"

namespace {

// Clear of every button: a touch here only visits the bubbles.
constexpr eng::Vec2 kOpenSpot{384, 560};
constexpr float kMinute = 60.f;

// One run of the game, moved on to the level screen and kept there.
class LevelStay {
public:
    LevelStay() {
        harness_.launch([] { new Game_app; });
        harness_.advance(10.5f);
        scale_view = 0.9f;  // the host has answered on the main menu
        eng::Director::getInstance()->replaceScene(level_screen::createScene());
        harness_.frame();
        level_ = dynamic_cast<level_screen*>(harness_.runningLayer());
    }
    // Simulated time on the level screen reaches `minutes`.
    void stayUntil(int minutes) {
        while (minutesStayed_ < minutes) {
            harness_.advance(kMinute);
            harness_.clearLogs();  // the lock watcher logs every frame
            ++minutesStayed_;
        }
    }
    eng::Harness& harness() { return harness_; }
    level_screen* level() const { return level_; }

private:
    eng::Harness harness_;
    level_screen* level_ = nullptr;
    int minutesStayed_ = 0;
};

LevelStay& stay() {
    static auto session = std::make_unique<LevelStay>();
    return *session;
}

void report(benchmark::State& state, LevelStay& s) {
    state.counters["children"] = double(s.level()->getChildrenCount());
    state.counters["bubbles"] = double(s.level()->bubble_field.liveTags().size());
    state.counters["newest_tag"] = double(s.level()->bubble_count);
}

void BM_Frame(benchmark::State& state) {
    LevelStay& s = stay();
    s.stayUntil(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        s.harness().frame();
        if (++n % 4096 == 0) s.harness().clearLogs();
    }
    s.harness().clearLogs();
    report(state, s);
}

void BM_Touch(benchmark::State& state) {
    LevelStay& s = stay();
    s.stayUntil(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        s.harness().touchDown(kOpenSpot);
        s.harness().touchUp(kOpenSpot);
        if (++n % 4096 == 0) s.harness().clearLogs();
    }
    s.harness().clearLogs();
    report(state, s);
}

}  // namespace

// In this order: the one session only moves forward in time. Every measured
// frame moves it on by 1/60 s too, so frames are counted out: 20 s a run.
constexpr int kFrames = 1200;
constexpr int kTouches = 20000;
BENCHMARK(BM_Frame)->Arg(1)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Touch)->Arg(1)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(30)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Touch)->Arg(30)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(120)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Touch)->Arg(120)->Iterations(kTouches)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
