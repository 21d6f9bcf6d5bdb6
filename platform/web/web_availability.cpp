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

}  // namespace

bool WebAvailability::isReady(const std::string& file) {
    return web_file_ready(file.c_str()) != 0;
}

float WebAvailability::sceneReadiness(const std::string& sceneKey) {
    return float(web_scene_readiness(sceneKey.c_str()));
}

void pageSceneStarted(const std::string& sceneKey) {
    web_scene_started(sceneKey.c_str());
}

}  // namespace web
