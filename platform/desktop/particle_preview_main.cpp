#include "platform/desktop/particle_preview_main.h"

#include <cstdio>

#include "engine/director/director.h"
#include "engine/testing/particle_preview.h"
#include "platform/automation/options.h"
#include "platform/start/game_start.h"

namespace desktop {

using automation::Options;

int runParticlePreview(const Options& options) {
    start::configureEngine(options);
    const float seconds = options.previewAt.value_or(kDefaultPreviewSeconds);
    const int live = eng::previewParticle(options.previewParticle, seconds, options.shot);
    eng::Director::reset();
    if (live < 0) return 1;
    std::printf("%d live particles after %g s: %s\n", live, double(seconds), options.shot.c_str());
    return 0;
}

}  // namespace desktop
