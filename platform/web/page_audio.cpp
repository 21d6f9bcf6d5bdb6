#include "platform/web/page_audio.h"

#include <emscripten.h>

// SDL keeps its context on Module.SDL2 once the mixer has opened it.
// clang-format off
EM_JS(void, web_audio_resting, (int resting), {
    var context = Module["SDL2"] && Module["SDL2"].audioContext;
    if (!context || context.state === "closed") return;
    (resting ? context.suspend() : context.resume()).catch(function () {});
});
// clang-format on

namespace web {

void pageAudioResting(bool resting) {
    web_audio_resting(resting ? 1 : 0);
}

}  // namespace web
