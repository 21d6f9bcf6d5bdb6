#include "engine/textures/asset_manifest.h"

#include <charconv>
#include <map>
#include <mutex>
#include <vector>

#include "engine/textures/asset_paths.h"

namespace eng {

namespace {

bool readDimension(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && out >= 0;
}

}  // namespace

AssetSizes parseAssetManifest(std::string_view text) {
    AssetSizes sizes;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Names may hold spaces, never tabs: the size is the last two fields.
        const size_t second = line.rfind('\t');
        if (second == std::string_view::npos || second == 0) continue;
        const size_t first = line.rfind('\t', second - 1);
        if (first == std::string_view::npos || first == 0) continue;
        int width = 0, height = 0;
        if (!readDimension(line.substr(first + 1, second - first - 1), width) ||
            !readDimension(line.substr(second + 1), height)) {
            continue;
        }
        sizes[std::string(line.substr(0, first))] = Size(float(width), float(height));
    }
    return sizes;
}

const AssetSizes& recordedImageSizes() {
    // Read once per manifest found: tests and tools switch asset folders.
    static std::mutex mutex;
    static std::map<std::string, AssetSizes> manifests;
    static const AssetSizes none;
    const std::string path = AssetPaths::fullPath("manifest.txt");
    if (path.empty()) return none;
    std::lock_guard lock(mutex);
    auto known = manifests.find(path);
    if (known == manifests.end()) {
        std::vector<unsigned char> bytes;
        AssetPaths::readFile(path, bytes);
        known = manifests
                    .emplace(path, parseAssetManifest(std::string_view(
                                       reinterpret_cast<const char*>(bytes.data()), bytes.size())))
                    .first;
    }
    return known->second;
}

std::optional<Size> recordedImageSize(const AssetSizes& sizes, const std::string& file) {
    auto entry = sizes.find(file);
    if (entry == sizes.end() || entry->second.width <= 0 || entry->second.height <= 0) {
        return std::nullopt;
    }
    return entry->second;
}

std::optional<Size> recordedImageSize(const std::string& file) {
    return recordedImageSize(recordedImageSizes(), file);
}

}  // namespace eng
