#pragma once
// The game in a window, in real time.

#include <optional>

namespace automation {
struct Options;
}

namespace desktop {

// Plays until the window closes or the game ends; the exit code. Nothing
// (after one line saying why) when no window can be opened, so the caller
// can run headless instead.
std::optional<int> runWindowed(const automation::Options& options);

}  // namespace desktop
