#pragma once
#include <functional>
#include <string>

namespace eng {

// Every file the game asks for by name (an image, a sound, a particle file,
// its picture, a font), whether it is read from disk or found in a cache:
// what a screen uses, not what it happened to read first. The screen
// plan's recorder listens; nobody else needs to.
// Music is apart: a screen plays on without it until it comes.
enum class AssetKind { Image, Music, Other };

using AssetAskListener = std::function<void(const std::string& file, AssetKind kind)>;

// One listener at a time; an empty one stops listening. Asks may come from
// any thread; the listener hears them one at a time.
void setAssetAskListener(AssetAskListener listener);
void noteAssetAsked(const std::string& file, AssetKind kind);

}  // namespace eng
