#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/textures/ahead_decoder.h"

namespace eng {

class Texture;

// Loads each image once by file name and keeps it. Sizes are known without
// any window or renderer, because hit tests rest on them.
//
// Images nothing else holds any more (no sprite, no animation) stay cached
// up to a budget of pixel bytes, the most recently asked for kept; beyond it
// evictUnused() lets the oldest go. Asked for again, an image is read again.
//
// prefetch() reads images ahead, off the frame (ahead_decoder.h), before they
// are asked for; addImage() then takes the decoded pixels (waiting for a
// decode under way where the decoder works on a thread of ours) instead of
// reading the file itself. Prefetched images
// are held apart from the cached ones, under their own budget, until they
// are asked for or a later prefetch no longer names them.
class TextureCache {
public:
    // What the next screens need is read ahead and kept from eviction, so
    // nothing else unused is worth its memory; the read-ahead budget holds
    // the level screen's images and those of every screen it leads to (its
    // three play areas and the main menu), the largest set.
    // Where nothing can be decoded ahead, images left recently keep a place.
    static constexpr size_t kUnusedBudgetWithoutReadAhead = size_t(16) << 20;
    static constexpr size_t kDefaultPrefetchBudget = size_t(72) << 20;

    // When the file is missing or not an image: one log line naming it, then a
    // stand-in of the size the asset manifest records (missing_image.h), or
    // null when none is recorded. The failure is remembered: one line.
    // A file still on its way (asset_availability.h) is neither: a clear
    // picture of its recorded size until it comes, then its own pixels in
    // the same texture (arrivals()).
    Texture* addImage(const std::string& file);
    // An image given as encoded bytes (PNG, TIFF, ...) cached under `key`.
    Texture* addImageData(const std::string& key, const std::vector<unsigned char>& bytes);
    Texture* find(const std::string& key) const;
    // The images to have ready next, most urgent first: those not cached are
    // decoded ahead, cached ones are kept from eviction, as many as fit the
    // prefetch budget (by the sizes the asset manifest records). Replaces
    // what an earlier call asked for.
    void prefetch(const std::vector<std::string>& files);
    // Once a frame; cheap. Images asked for while on their way take their
    // pixels once their file is in, so they show the next frame drawn (or
    // the stand-in, when the file came and is no image). Files of the last
    // prefetch that were still on their way are read ahead once they are in:
    // the next screen's files often come while this one plays.
    void arrivals();
    void setPrefetchBudget(size_t bytes) { prefetchBudget_ = bytes; }
    // Pixel bytes decoded ahead and not yet asked for.
    size_t prefetchedBytes() const;
    void removeAll();
    size_t size() const { return textures_.size(); }

    void setUnusedBudget(size_t bytes) { unusedBudget_ = bytes; }
    // Drops the least recently asked for unused images until the unused ones
    // fit the budget. Returns how many went.
    size_t evictUnused();
    // Pixel bytes of every cached image.
    size_t bytes() const;
    TextureCache();
    ~TextureCache();

private:
    struct Entry {
        Texture* texture = nullptr;  // retained
        mutable uint64_t lastAsked = 0;
    };
    Texture* keep(const std::string& key, Texture* texture);
    Texture* keepStandIn(const std::string& file);
    Texture* keepComing(const std::string& file);
    void reportFailure(const std::string& file, const AheadDecoder::Decoded* unreadable);
    Texture* fail(const std::string& file, const AheadDecoder::Decoded* unreadable);
    static std::optional<AheadDecoder::Decoded> readFile(const std::string& file);
    void prefetchArrivals();
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_set<std::string> failed_;
    std::unordered_set<std::string> coming_;  // kept clear until their file is in
    size_t unusedBudget_ = 0;
    size_t prefetchBudget_ = kDefaultPrefetchBudget;
    std::unordered_map<std::string, std::string> paths_;  // full paths, "" when missing
    std::unordered_set<std::string> ahead_;               // cached, wanted by the next screens
    std::vector<std::string> prefetched_;                 // the last prefetch's list
    std::string firstComing_;                             // its first file still on its way
    std::unique_ptr<AheadDecoder> decoder_;               // made by the first prefetch
    bool decoderMade_ = false;
    mutable uint64_t asked_ = 0;
};

}  // namespace eng
