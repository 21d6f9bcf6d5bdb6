// The longest frames around every screen change of the demo's walk, each
// frame timed whole (update and software draw into 768 x 1024), in a fresh
// process, so every image is read for the first time where a screen is
// first built (cold) and may still be cached where one is built again
// (warm: the level screen, each time the walk comes back to it).
//
// Counters, in milliseconds: for each change, the longest of the frames from
// two before it to five after it ("<n>_<screen>"); "worst_change", the
// longest of those; "worst_frame", the longest frame of the whole walk, which
// covers the overlays opening (language, settings, rate us) too;
// "worst_after_first", the same without the launch's first frame;
// "median_frame"; and "first_frame", from the launch on a fresh install to
// the end of the first frame drawn.
//
// "/paced:0" runs the frames back to back. "/paced:1" gives each frame its
// 1/60 s, as a display does, and sleeps out the rest: the time in which
// images of the next screens are decoded ahead on other threads (and the
// only fair way to time that on one core). Frames are timed without the
// sleep.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/demo_game.h"
#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "game/app/design_space.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/script_runner.h"
#include "platform/automation/transcript.h"
#include "platform/desktop/demo_script.h"
#include "platform/sdl_shared/scene_names.h"

namespace {

using Clock = std::chrono::steady_clock;

// Draws every frame through the software renderer and notes when each frame
// ended and which screen it showed.
class TimedRenderer : public eng::Renderer {
public:
    TimedRenderer(eng::Renderer& inner, bool paced) : inner_(inner), paced_(paced) {}
    void beginFrame(eng::Color4B clear) override { inner_.beginFrame(clear); }
    void drawTriangles(const eng::Texture* texture, std::span<const eng::Vertex> vertices,
                       std::span<const int> indices, eng::BlendMode blend) override {
        inner_.drawTriangles(texture, vertices, indices, blend);
    }
    void endFrame() override {
        inner_.endFrame();
        ends.push_back(Clock::now());
        if (paced_ && !resumes.empty()) {
            std::this_thread::sleep_until(resumes.back() + std::chrono::microseconds(16667));
        }
        resumes.push_back(Clock::now());
        const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        // Named now: a left screen is gone by the end.
        if (scene != last_) names.push_back({ends.size() - 1, sdl_shared::sceneClassName(scene)});
        last_ = scene;
    }
    std::vector<Clock::time_point> ends;
    std::vector<Clock::time_point> resumes;             // after each frame's sleep, if any
    std::vector<std::pair<size_t, std::string>> names;  // first frame of each screen

private:
    eng::Renderer& inner_;
    const eng::Scene* last_ = nullptr;
    bool paced_;
};

void BM_DemoWalk(benchmark::State& state) {
    for (auto _ : state) {
        DemoGame demo("scene-changes");
        automation::HeadlessRunner& game = demo.game;
        automation::Transcript& transcript = demo.transcript;
        std::unique_ptr<eng::SdlRenderer> software(
            eng::SdlRenderer::offscreen(768, 1024, kDesignWidth, kDesignHeight));
        TimedRenderer timed(*software, state.range(0) != 0);
        const auto start = Clock::now();
        if (!game.launch()) {
            state.SkipWithError("no game");
            break;
        }
        eng::Director::getInstance()->setRenderer(&timed);
        // The demo's shots and dumps would write files: left out.
        std::string script;
        for (const char* p = desktop::demoScript(); *p;) {
            const char* end = p;
            while (*end && *end != '\n')
                ++end;
            const std::string line(p, end);
            if (line.rfind("shot ", 0) != 0 && line.rfind("dump ", 0) != 0) script += line + "\n";
            p = *end ? end + 1 : end;
        }
        if (automation::ScriptRunner(game, transcript, "demo").runText(script) != 0) {
            state.SkipWithError("the demo failed");
            break;
        }
        eng::Director::getInstance()->setRenderer(nullptr);
        std::vector<double> ms;
        for (size_t i = 0; i < timed.ends.size(); ++i) {
            const auto from = i == 0 ? start : timed.resumes[i - 1];
            ms.push_back(std::chrono::duration<double>(timed.ends[i] - from).count() * 1e3);
        }
        double worstChange = 0;
        int change = 0;
        for (const auto& [i, name] : timed.names) {
            if (i == 0) continue;
            double worst = 0;
            for (size_t j = i < 2 ? 0 : i - 2; j < std::min(ms.size(), i + 6); ++j)
                worst = std::max(worst, ms[j]);
            char key[96];
            std::snprintf(key, sizeof key, "%02d_%s", ++change, name.c_str());
            state.counters[key] = worst;
            worstChange = std::max(worstChange, worst);
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        state.counters["worst_change"] = worstChange;
        state.counters["worst_frame"] = sorted.empty() ? 0 : sorted.back();
        // The launch's own frame aside: the overlays opening and the rest.
        state.counters["worst_after_first"] =
            ms.size() < 2 ? 0 : *std::max_element(ms.begin() + 1, ms.end());
        // From the launch (a fresh install: the store is seeded) to the
        // end of the first frame drawn.
        state.counters["first_frame"] = ms.empty() ? 0 : ms[0];
        state.counters["median_frame"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
}

BENCHMARK(BM_DemoWalk)
    ->ArgName("paced")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
