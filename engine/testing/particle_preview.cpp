#include "engine/testing/particle_preview.h"

#include <cmath>
#include <memory>

#include "engine/base/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {

constexpr int kWidth = 768, kHeight = 1024;
constexpr float kFrame = 1.f / 60;
constexpr Color4B kBackground{24, 24, 32, 255};

}  // namespace

int previewParticle(const std::string& file, float seconds, const std::string& pngOut) {
    Scene* scene = Scene::create();
    ParticleSystem* system = ParticleSystem::create(file);  // logs its own failure
    if (!scene || !system) return -1;
    scene->retain();
    system->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(system);

    // Stepped directly rather than through the director's clock: the same
    // frames every run, whatever else is scheduled.
    const long frames = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds / kFrame) : 0;
    for (long i = 0; i < frames; ++i)
        system->update(kFrame);
    const int count = system->getParticleCount();

    int result = -1;
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::offscreen(kWidth, kHeight, kWidth, kHeight));
    if (renderer) {
        renderer->beginFrame(kBackground);
        scene->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        if (renderer->savePng(pngOut)) result = count;  // savePng logs its failure
    }
    if (result < 0)
        logTagged(LogLevel::Error, "particles", "no preview of %s written to %s", file.c_str(),
                  pngOut.c_str());
    scene->release();
    return result;
}

}  // namespace eng
