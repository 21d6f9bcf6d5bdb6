#pragma once

namespace eng {

// The thread that runs the frame loop. The platform pins it where the app
// starts, before a host thread can reach the engine: whichever thread happens
// to touch the engine first must not become it. Until it is pinned, no thread
// is the main thread.
void pinMainThread();
bool isMainThread();

}  // namespace eng
