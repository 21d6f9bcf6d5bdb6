#include <emscripten.h>

#include "platform/automation/page_turn.h"

namespace automation {

namespace {

// Ten turns a simulated second: the picture moves, and the page's own
// timers (its overlays, the saving) keep up.
constexpr long long kFramesPerTurn = 6;
void (*drawing)() = nullptr;

}  // namespace

void pageTurn(long long frame) {
    if (frame % kFramesPerTurn != 0) return;
    if (drawing) drawing();
    // Needs the build's asynchronous unwinding: the run's stack waits here.
    emscripten_sleep(0);
}

void setPageTurnDrawing(void (*draw)()) {
    drawing = draw;
}

}  // namespace automation
