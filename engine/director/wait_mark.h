#pragma once
#include "engine/base/geometry.h"

namespace eng {

class Renderer;

// A screen that waits for its files shows nothing for this long, so that a
// short wait goes unseen.
constexpr double kWaitMarkDelay = 0.4;

// A ring of round dots on a soft dark disc in the lower right corner, over
// the running screen, large enough to be seen on a phone and plain on any
// background: as many dots lit as `progress` (0..1, the share of the bytes
// that have come) says, one of them circling as `seconds` pass, so that it
// is seen to be alive.
void drawWaitMark(Renderer& renderer, Size visible, float progress, double seconds);

}  // namespace eng
