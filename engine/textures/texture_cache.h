#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Texture;

// Loads each image once by file name and keeps it. Sizes are known without
// any window or renderer, because hit tests rest on them.
//
// Images nothing else holds any more (no sprite, no animation) stay cached
// up to a budget of pixel bytes, the most recently asked for kept; beyond it
// evictUnused() lets the oldest go. Asked for again, an image is read again.
class TextureCache {
public:
    static constexpr size_t kDefaultUnusedBudget = size_t(16) << 20;

    // When the file is missing or not an image: one log line naming it, then a
    // stand-in of the size the asset manifest records (missing_image.h), or
    // null when none is recorded. The failure is remembered: one line.
    Texture* addImage(const std::string& file);
    // An image given as encoded bytes (PNG, TIFF, ...) cached under `key`.
    Texture* addImageData(const std::string& key, const std::vector<unsigned char>& bytes);
    Texture* find(const std::string& key) const;
    void removeAll();
    size_t size() const { return textures_.size(); }

    void setUnusedBudget(size_t bytes) { unusedBudget_ = bytes; }
    // Drops the least recently asked for unused images until the unused ones
    // fit the budget. Returns how many went.
    size_t evictUnused();
    // Pixel bytes of every cached image.
    size_t bytes() const;
    ~TextureCache();

private:
    struct Entry {
        Texture* texture = nullptr;  // retained
        mutable uint64_t lastAsked = 0;
    };
    Texture* keep(const std::string& key, Texture* texture);
    Texture* keepStandIn(const std::string& file);
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<std::string> failed_;
    size_t unusedBudget_ = kDefaultUnusedBudget;
    mutable uint64_t asked_ = 0;
};

}  // namespace eng
