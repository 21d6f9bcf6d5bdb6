#pragma once
// What every run of the game does first, in a window, headless or on the
// page: the engine set up as the command line says, then the game started
// the way a phone's platform starts it, through the native-start hook.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/director/application_start.h"

namespace automation {
struct Options;
}

namespace start {

// The asset folder the command line names, or the one beside the executable.
std::string assetFolder(const automation::Options& options);
// A warning, through the log, when the folder does not exist.
void warnIfMissing(const std::string& assetFolder);

// Asset folders, the store's folder, the device language and the random
// seed, as the command line says.
void configureEngine(const automation::Options& options);

// Makes the game's app object through the native-start hook; `makeSurface`
// is as for eng::startApplication.
eng::ApplicationStart startGame(const std::function<std::optional<eng::Size>()>& makeSurface);

}  // namespace start
