#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Texture;

// Loads each image once by file name and keeps it. Sizes are known without
// any window or renderer, because hit tests rest on them.
class TextureCache {
public:
    // When the file is missing or not an image: one log line naming it, then a
    // stand-in of the size the asset manifest records (missing_image.h), or
    // null when none is recorded. The failure is remembered: one line.
    Texture* addImage(const std::string& file);
    // An image given as encoded bytes (PNG, TIFF, ...) cached under `key`.
    Texture* addImageData(const std::string& key, const std::vector<unsigned char>& bytes);
    Texture* find(const std::string& key) const;
    void removeAll();
    size_t size() const { return textures_.size(); }
    ~TextureCache();

private:
    std::unordered_map<std::string, Texture*> textures_;  // retained
    std::unordered_set<std::string> failed_;
};

}  // namespace eng
