// The spa under a child's hands.
//
// TweezersWiggle: one frame with one move while the tweezers are wiggled over
// a hair they have already plucked, at 0, 30 and 50 s into one simulated
// minute of it. Every move puffs (the puffs leave the scene once faded) and
// starts one more pinching loop on the tweezers (those all run until the
// finger lifts), so this shows what a long wiggle costs.
//
// WholeTreatment: the scripted treatment, from entering the spa to the
// settings panel opening, played by touches; simulated seconds against the
// machine's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/director/director.h"
#include "engine/testing/harness.h"
#include "game/app/Game_app.h"
#include "game/spa/spa_screen_playarea.h"
#include "tests/game/spa/spa_player.h"

namespace {

using spa_tests::S;
using spa_tests::SpaPlayer;

constexpr int kFramesPerSecond = 60;

// One run of the game, in the spa.
class SpaRun {
public:
    SpaRun() {
        harness_.launch([] { new Game_app; });
        harness_.frame();
        eng::Director::getInstance()->replaceScene(S::createScene());
        harness_.frame();
        spa_ = dynamic_cast<S*>(harness_.runningLayer());
        player_ = std::make_unique<SpaPlayer>(harness_, spa_);
    }
    eng::Harness& harness() { return harness_; }
    S* spa() const { return spa_; }
    SpaPlayer& player() { return *player_; }

private:
    eng::Harness harness_;
    S* spa_ = nullptr;
    std::unique_ptr<SpaPlayer> player_;
};

// The tweezers held over the first stray hair, plucked already.
class Wiggle {
public:
    Wiggle() {
        ok_ = run_.player().playUpTo(SpaStep::Tweezers);
        SpaPlayer& p = run_.player();
        p.takeTool(run_.spa()->tweezers_button);
        p.press(run_.spa()->tweezers_tool);
        hair_ = SpaPlayer::onScreen(run_.spa()->brow_hair_left_1) + spa_tests::kTweezersReach;
        p.sweep(hair_, 4);
        ok_ = ok_ && run_.spa()->brow_hair_left_1->getScaleX() == 0.f;
    }
    bool ok() const { return ok_; }
    void move() {
        run_.player().moveFinger(hair_ + eng::Vec2(moves_ % 2 ? 1.f : -1.f, 0));
        if (++moves_ % 1024 == 0) run_.harness().clearLogs();
    }
    // A frame without a move: the finger rests.
    void rest() { run_.harness().frame(); }
    // Wiggles on, unmeasured, until `seconds` of wiggling have passed.
    void until(int seconds) {
        while (moves_ < seconds * kFramesPerSecond)
            move();
    }
    int moves() const { return moves_; }
    S* spa() const { return run_.spa(); }

private:
    SpaRun run_;
    eng::Vec2 hair_{};
    int moves_ = 0;
    bool ok_ = false;
};

Wiggle& wiggle() {
    static auto session = std::make_unique<Wiggle>();
    return *session;
}

void BM_TweezersWiggle(benchmark::State& state) {
    Wiggle& w = wiggle();
    if (!w.ok()) {
        state.SkipWithError("could not reach the tweezers step by touch");
        return;
    }
    w.until(int(state.range(0)));
    for (auto _ : state)
        w.move();
    state.counters["wiggled_s"] = double(w.moves()) / kFramesPerSecond;
    state.counters["pinch_loops"] = double(w.spa()->tweezers_tool->getNumberOfRunningActions());
    state.counters["layer_children"] = double(w.spa()->getChildrenCount());
}
// 10 simulated seconds from each starting point; 50 + 10 ends the minute.
BENCHMARK(BM_TweezersWiggle)
    ->Arg(0)
    ->Arg(30)
    ->Arg(50)
    ->Iterations(10 * kFramesPerSecond)
    ->Unit(benchmark::kMicrosecond);

// The same minute's frames without the moves: what the pinching loops alone
// cost once the finger rests (run after the wiggle, at its end).
void BM_TweezersHeldStill(benchmark::State& state) {
    Wiggle& w = wiggle();
    if (!w.ok()) {
        state.SkipWithError("could not reach the tweezers step by touch");
        return;
    }
    w.until(int(state.range(0)));
    for (auto _ : state)
        w.rest();
    state.counters["pinch_loops"] = double(w.spa()->tweezers_tool->getNumberOfRunningActions());
}
BENCHMARK(BM_TweezersHeldStill)
    ->Arg(60)
    ->Iterations(10 * kFramesPerSecond)
    ->Unit(benchmark::kMicrosecond);

void BM_WholeTreatment(benchmark::State& state) {
    double simulated = 0, machine = 0;
    for (auto _ : state) {
        SpaRun run;
        const double start = run.harness().time();
        const auto begin = std::chrono::steady_clock::now();
        const bool done = run.player().playUpTo(SpaStep::Finished);
        machine += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += run.harness().time() - start;
        if (!done) {
            state.SkipWithError("the treatment did not finish");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["simulated_s"] = simulated / n;
    state.counters["machine_s"] = machine / n;
    state.counters["sim_per_machine"] = simulated / machine;
}
BENCHMARK(BM_WholeTreatment)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
