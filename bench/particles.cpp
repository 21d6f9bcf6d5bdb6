// One frame of the game's heaviest particle load: 20 systems of 500 live
// particles each, updated and drawn (null renderer and the offscreen
// software renderer). And what starting one small burst costs: the first
// time in the process, with only its texture known (what every start cost
// before definitions were cached), and from the caches.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/particles/particle_definition_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/textures/texture_cache.h"

namespace {

// 20 systems with at most 500 particles each give the full load of 10,000.
constexpr int kSystems = 20;
constexpr float kFrame = 1.f / 60;

// Gravity mode with every per-particle term in play, refilled continuously:
// lives of 1 +/- 0.25 s at 500 / s keep the pool of 500 about full.
std::string definitionText() {
    std::string body;
    // std::to_string writes six decimals, so 0.25 goes out as 0.250000; a value smaller than that
    // would be lost.
    auto real = [&](const char* key, double value) {
        body += std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>\n";
    };
    real("maxParticles", 500);
    real("duration", -1);
    real("particleLifespan", 1);
    real("particleLifespanVariance", 0.25);
    // At 600 a second and lives averaging 1 s, about 600 particles would be alive at once. That is
    // above the limit of 500, so the limit and not the rate sets the load.
    real("emissionRate", 600);
    real("angle", 90);
    real("angleVariance", 60);
    real("speed", 150);
    real("speedVariance", 40);
    real("gravityy", -200);
    real("radialAcceleration", -50);
    real("tangentialAcceleration", 30);
    real("sourcePositionVariancex", 20);
    real("startColorRed", 1);
    real("startColorGreen", 0.8);
    real("startColorAlpha", 1);
    real("finishColorBlue", 1);
    real("startParticleSize", 24);
    real("finishParticleSize", 6);
    real("rotationEnd", 180);
    real("blendFuncSource", 770);
    real("blendFuncDestination", 1);
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>\n" + body + "</dict></plist>\n";
}

class ParticleScene {
public:
    ParticleScene() {
        // Silences logging while the scene is built and warmed; the null sink at the end of the
        // constructor undoes it.
        eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
        eng::Director::reset();
        eng::seedRandom(1);
        file_ = (std::filesystem::temp_directory_path() / "bench_particles.plist").string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the first system reads it.
        std::ofstream(file_) << definitionText();
        scene_ = eng::Scene::create();
        scene_->retain();
        for (int i = 0; i < kSystems; ++i) {
            eng::ParticleSystem* system = eng::ParticleSystem::create(file_);
            // A system that fails to load is skipped, not reported; it shows only as a "particles"
            // counter well below 10,000.
            if (!system) continue;
            system->setPosition(40.f + 35.f * i, 300.f + 20.f * (i % 5));
            scene_->addChild(system);
            systems_.push_back(system);
        }
        eng::AutoreleasePool::instance().drain();
        // 120 steps of 1/60 s make 2 s, longer than the longest life of 1.25 s, so births and
        // deaths have reached a steady state.
        for (int i = 0; i < 120; ++i)
            update();  // warm: pools full
        eng::setLogSink(nullptr);
    }
    ~ParticleScene() {
        scene_->release();
        std::filesystem::remove(file_);
    }
    // Steps the systems directly, so no scheduler cost is mixed in. The pointers stay valid
    // because scene_ is retained and holds the systems as children.
    void update() {
        for (eng::ParticleSystem* system : systems_)
            system->update(kFrame);
    }
    void draw(eng::Renderer& renderer) {
        renderer.beginFrame({0, 0, 0, 255});
        scene_->visit(renderer, eng::AffineTransform::identity());
        renderer.endFrame();
    }
    int particles() const {
        int n = 0;
        for (const eng::ParticleSystem* system : systems_)
            n += system->getParticleCount();
        return n;
    }

private:
    std::string file_;
    eng::Scene* scene_ = nullptr;
    std::vector<eng::ParticleSystem*> systems_;
};

// Built on the first call and shared by the four frame benchmarks, so the particles carry on from
// where the one before left them. It lasts until the process ends.
ParticleScene& scene() {
    static ParticleScene s;
    return s;
}

void report(benchmark::State& state) {
    state.counters["particles"] = scene().particles();
}

void BM_ParticlesUpdate(benchmark::State& state) {
    for (auto _ : state)
        scene().update();
    report(state);
}

// Nothing is updated here, so every iteration draws the same frozen particles.
void BM_ParticlesDrawNull(benchmark::State& state) {
    eng::NullRenderer renderer;
    for (auto _ : state)
        scene().draw(renderer);
    report(state);
}

void BM_ParticlesFrameNull(benchmark::State& state) {
    eng::NullRenderer renderer;
    for (auto _ : state) {
        scene().update();
        scene().draw(renderer);
    }
    report(state);
}

void BM_ParticlesFrameSoftware(benchmark::State& state) {
    std::unique_ptr<eng::SdlRenderer> renderer(eng::SdlRenderer::offscreen(768, 1024, 768, 1024));
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        scene().update();
        scene().draw(*renderer);
    }
    report(state);
}

const std::string kBurstFile =
    std::string(QUORIMBEL_TEST_DATA) + "/particles/burst_embedded_png.plist";

// Names what is still cached when a timed creation starts: nothing, the texture without the
// definition, or both.
enum class Caches { Empty, TextureOnly, Both };

// One burst created and released per iteration.
void createBursts(benchmark::State& state, Caches caches) {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    eng::Director* director = eng::Director::getInstance();
    // This untimed trial shows that the fixture loads and also fills both caches, so even the
    // first iteration of the warm case is warm.
    if (!eng::ParticleSystem::create(kBurstFile)) {
        // The early exit must restore the log sink too, or later benchmarks would run silenced.
        eng::setLogSink(nullptr);
        state.SkipWithError("burst fixture did not load");
        return;
    }
    eng::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        // The warm case skips the pause altogether, since pausing and resuming the timer has a
        // cost of its own that would weigh on so short a measurement.
        if (caches != Caches::Both) {
            state.PauseTiming();
            director->getParticleDefinitionCache()->clear();
            // The definition is dropped in both other cases, the textures only for Empty, so the
            // gap between those two is the cost of loading the image.
            if (caches == Caches::Empty) director->getTextureCache()->removeAll();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(eng::ParticleSystem::create(kBurstFile));
        // Inside the timing on purpose: the pool holds the burst, so draining it adds the release
        // to the measured cost and keeps bursts from piling up over the iterations.
        eng::AutoreleasePool::instance().drain();
    }
    eng::setLogSink(nullptr);
}

void BM_BurstCreateCold(benchmark::State& state) {
    createBursts(state, Caches::Empty);
}

void BM_BurstCreateReparsed(benchmark::State& state) {
    createBursts(state, Caches::TextureOnly);
}

void BM_BurstCreateWarm(benchmark::State& state) {
    createBursts(state, Caches::Both);
}

BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesDrawNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesFrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BurstCreateCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurstCreateReparsed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurstCreateWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
