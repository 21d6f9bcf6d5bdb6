#pragma once
#include <string>

namespace eng {

// `name` in the folder of the running program: where the game finds its
// assets, and where tests and tools, built beside it, find the build's.
std::string besideExecutable(const std::string& name);

}  // namespace eng
