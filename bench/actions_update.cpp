// Frame update of a field of 10,000 bubbles, each pulsing forever and rising:
// the budget is 1 ms per frame on one core.
#include <benchmark/benchmark.h>

#include "engine/actions/action_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace {

constexpr float kFrame = 1.f / 60;

// A running scene full of pulsing, moving sprites; torn down with the director.
class BubbleField {
public:
    explicit BubbleField(int sprites) {
        eng::Director* director = eng::Director::getInstance();
        eng::Scene* scene = eng::Scene::create();
        director->runWithScene(scene);
        for (int i = 0; i < sprites; ++i) {
            eng::Sprite* bubble = eng::Sprite::create();
            bubble->setPosition(float(i % 768), float(i / 768) - 350);
            scene->addChild(bubble);
            // Pulses differ in length, as the lanes do, so phases spread out.
            const float half = i % 5 == 4 ? 1.f : 0.5f;
            bubble->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::ScaleTo::create(half, 0.8f), eng::ScaleTo::create(half, 1.f))));
            // Long enough to keep moving for the whole run.
            bubble->runAction(eng::MoveBy::create(1e6f, eng::Vec2(150, 1500)));
        }
        eng::AutoreleasePool::instance().drain();
    }
    ~BubbleField() { eng::Director::reset(); }
};

void BM_ActionManagerUpdate(benchmark::State& state) {
    BubbleField field(int(state.range(0)));
    eng::ActionManager* actions = eng::Director::getInstance()->getActionManager();
    for (auto _ : state)
        actions->update(kFrame);
    state.counters["actions"] = double(actions->totalActions());
}
BENCHMARK(BM_ActionManagerUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole frame without drawing: tasks, timers, actions, the pool.
void BM_FrameWithoutDrawing(benchmark::State& state) {
    BubbleField field(int(state.range(0)));
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state)
        director->mainLoop(kFrame);
}
BENCHMARK(BM_FrameWithoutDrawing)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
