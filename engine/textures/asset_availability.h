#pragma once
#include <string>

namespace eng {

// Whether the game's files are there yet. A platform whose files arrive
// while the game runs installs one; without it every file is taken to be on
// disk, as it always is on the desktop and on a phone.
class AssetAvailability {
public:
    virtual ~AssetAvailability() = default;
    // False while `file` is still on its way. A file that is not coming at
    // all counts as ready: reading it reports it missing.
    virtual bool isReady(const std::string& file) = 0;
    // How much of what the screen `sceneKey` (scene_key.h) reads has
    // arrived, from 0 to 1; at 1 it can be built. Asking may tell the
    // platform that this screen's data is wanted now.
    virtual float sceneReadiness(const std::string& sceneKey) = 0;
    // The share of the bytes that screen needs that has arrived, from 0 to
    // 1, for a mark that fills as they come; by default its readiness.
    virtual float sceneProgress(const std::string& sceneKey) { return sceneReadiness(sceneKey); }

    // The one in use, or null. Not owned.
    static AssetAvailability* current();
    static void install(AssetAvailability* availability);
};

// True when no availability is installed or it says the file is in.
bool assetReady(const std::string& file);

}  // namespace eng
