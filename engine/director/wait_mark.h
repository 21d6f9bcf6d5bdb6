#pragma once
#include "engine/base/geometry.h"

namespace eng {

class Renderer;

// A screen that waits for its files shows nothing for this long, so that a
// short wait goes unseen.
constexpr double kWaitMarkDelay = 0.4;

// A small ring of dots in the lower right corner, over the running screen:
// as many lit as `readiness` (0..1) says, one of them circling as `seconds`
// pass, so that it is seen to be alive.
void drawWaitMark(Renderer& renderer, Size visible, float readiness, double seconds);

}  // namespace eng
