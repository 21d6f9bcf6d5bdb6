#pragma once
// Starting the app the way a phone's platform does: the thread that starts
// it is pinned as the one that runs its frames, the app object is made and
// asked for its surface attributes before any surface exists, the platform
// makes its surface, and the app gets a view of that size and its launch
// call. Every platform and the headless harness start the app through this.

#include <functional>
#include <optional>

#include "engine/base/geometry.h"

namespace eng {

enum class ApplicationStart { Launched, NoApplication, NoSurface };

// `makeApp` creates the one Application. `makeSurface` runs once the app has
// asked for its surface attributes and returns the surface's size in pixels,
// or nothing when there is none (it says why itself).
ApplicationStart startApplication(const std::function<void()>& makeApp,
                                  const std::function<std::optional<Size>()>& makeSurface);

}  // namespace eng
