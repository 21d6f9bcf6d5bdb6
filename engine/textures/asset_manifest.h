#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/geometry.h"

namespace eng {

// Pixel sizes of the game's files as the asset build recorded them in
// "manifest.txt" beside the assets: one "name<TAB>width<TAB>height" a line.
// They tell what a missing image would have measured.
using AssetSizes = std::unordered_map<std::string, Size>;
AssetSizes parseAssetManifest(std::string_view text);

// The recorded size of `file` from the first "manifest.txt" on the search
// paths; none when there is no manifest, it does not list the file, or the
// file has no pixels (a sound, a font).
std::optional<Size> recordedImageSize(const std::string& file);
// Every recorded size, for asking about many files at once: the manifest is
// looked for on the search paths once per call, not once per file. Empty
// when there is none; lives as long as the program.
const AssetSizes& recordedImageSizes();
std::optional<Size> recordedImageSize(const AssetSizes& sizes, const std::string& file);

}  // namespace eng
