#include "platform/web/web_availability.h"

#include <emscripten.h>

namespace web {

namespace {

EM_JS(int, web_file_ready, (const char* file), {
    var packs = Module.packs;
    return !packs || packs.isReady(UTF8ToString(file)) ? 1 : 0;
});

EM_JS(double, web_scene_readiness, (const char* key), {
    var packs = Module.packs, saves = Module.saves;
    var ready = packs ? packs.sceneReadiness(UTF8ToString(key)) : 1;
    // What the child just chose is on disk before the screen it leads to.
    return saves && saves.settling() ? Math.min(ready, 0.99) : ready;
});

EM_JS(void, web_scene_started, (const char* key), {
    var packs = Module.packs;
    if (packs) packs.sceneStarted(UTF8ToString(key));
});

WebAvailability* fedOne = nullptr;

}  // namespace

WebAvailability::WebAvailability() {
    fedOne = this;
}

WebAvailability::~WebAvailability() {
    if (fedOne == this) fedOne = nullptr;
}

bool WebAvailability::isReady(const std::string& file) {
    return web_file_ready(file.c_str()) != 0;
}

float WebAvailability::sceneReadiness(const std::string& sceneKey) {
    return float(web_scene_readiness(sceneKey.c_str()));
}

float WebAvailability::sceneProgress(const std::string& sceneKey) {
    if (sceneKey != progressOf_) {
        // A share fed for another screen says nothing of this one.
        progressOf_ = sceneKey;
        fed_ = -1;
    }
    return fed_ >= 0 ? float(fed_) : sceneReadiness(sceneKey);
}

void pageSceneStarted(const std::string& sceneKey) {
    web_scene_started(sceneKey.c_str());
}

}  // namespace web

// The page, as bytes of the screen the game waits for arrive: how many of
// those it needs have come, from 0 to 1 (a pack counts as it streams in).
extern "C" EMSCRIPTEN_KEEPALIVE void web_scene_progress(double fraction) {
    if (web::fedOne) web::fedOne->feedProgress(fraction);
}
