#pragma once
#include <string>

namespace eng {

// Whether the files of the screen `sceneKey` are there (asset_availability.h):
// the platform says so, and so does every file the screen plan lists for it,
// whichever pack brings it. True without an availability installed.
bool sceneDataIn(const std::string& sceneKey);

// How much of what the screen needs has arrived, from 0 to 1, for the wait
// mark to fill as it comes.
float sceneDataProgress(const std::string& sceneKey);

}  // namespace eng
