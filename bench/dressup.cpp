// The wardrobe's costs: building the scene (about 150 nodes) once every image
// is in the texture cache, and one frame's update early in a stay and after 30
// simulated minutes of play. The frame must stay flat: bubbles that are out of
// sight and cheers that are over leave the scene.
#include <benchmark/benchmark.h>

#include "engine/base/autorelease_pool.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "game/app/shared_state.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "game/wardrobe/dressup_categories.h"

namespace {

constexpr eng::Vec2 kSlots[] = {{719, 759}, {719, 654}, {719, 534}, {719, 404}, {719, 284}};

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

// What a child does in a minute with the wardrobe: opens a category, touches
// every slot, flips the page and touches them again, then the next category.
void play(eng::Harness& harness, int minutes) {
    auto* scene = dynamic_cast<Dressup_playarea*>(harness.runningLayer());
    const double end = harness.time() + minutes * 60.0;
    for (int code = 1; harness.time() < end; code = code % kDressupCategoryCount + 1) {
        harness.tap(centreOf(scene->*dressupCategory(code).button));
        harness.advance(1.3f);
        for (int page = 0; page < 2; ++page) {
            for (eng::Vec2 slot : kSlots) {
                harness.tap(slot);
                harness.advance(1.05f);
            }
            harness.tap(centreOf(page == 0 ? scene->next_arrow : scene->prev_arrow));
            harness.advance(1.0f);
        }
        harness.clearLogs();  // the harness keeps every line; the game does not
    }
}

void BM_DressupBuild_WarmTextureCache(benchmark::State& state) {
    resetSharedState();
    eng::Harness harness;
    harness.runScene(Dressup_playarea::createScene());
    harness.frame();
    state.counters["nodes"] = double(harness.allNodes().size());
    for (auto _ : state) {
        eng::Scene* scene = Dressup_playarea::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();  // frees the scene unseen
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressupBuild_WarmTextureCache)->Unit(benchmark::kMicrosecond);

// Argument: simulated minutes of play before the frames are timed.
void BM_DressupFrame_AfterPlay(benchmark::State& state) {
    resetSharedState();
    eng::Harness harness;
    harness.runScene(Dressup_playarea::createScene());
    play(harness, int(state.range(0)));
    int frames = 0;
    for (auto _ : state) {
        harness.frame();
        if (++frames % 600 == 0) harness.clearLogs();
    }
    state.counters["nodes"] = double(harness.allNodes().size());
}
BENCHMARK(BM_DressupFrame_AfterPlay)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
