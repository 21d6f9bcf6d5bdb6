/*
 * Reloads the page with draw=software in its address when a WebGL-only build has nothing to draw
 * with; finding that parameter already there prevents a second reload.
 */
#include "platform/web/software_drawing.h"

#include <emscripten.h>

#include "engine/base/log.h"

#ifdef QUORIMBEL_WEB_WEBGL_ONLY
// clang-format off
EM_JS(int, web_load_software_build, (), {
    var url = new URL(location.href);
    if (url.searchParams.get("draw") === "software") return 0;
    url.searchParams.set("draw", "software");
    location.replace(url.href);
    return 1;
});
// clang-format on
#endif

namespace web {

bool switchToSoftwareDrawing() {
#ifdef QUORIMBEL_WEB_WEBGL_ONLY
    if (web_load_software_build()) {
        eng::logTagged(eng::LogLevel::Info, "web",
                       "WebGL is missing: the page starts the build that draws without it");
        // The new load is only requested here, so the caller still has to stop.
        return true;
    }
#endif
    return false;
}

}  // namespace web
