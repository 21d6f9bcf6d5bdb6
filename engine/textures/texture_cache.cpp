#include "engine/textures/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/textures/ahead_decoder.h"
#include "engine/textures/asset_availability.h"
#include "engine/textures/asset_manifest.h"
#include "engine/textures/asset_paths.h"
#include "engine/textures/missing_image.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

size_t pixelBytes(const Texture& texture) {
    return size_t(texture.pixelsWide()) * size_t(texture.pixelsHigh()) * 4;
}

}  // namespace

Texture* TextureCache::keep(const std::string& key, Texture* texture) {
    if (!texture) return nullptr;
    texture->retain();
    textures_[key] = Entry{texture, ++asked_};
    return texture;
}

// What a missing or unreadable image is drawn as, kept under its name. An
// evicted stand-in comes back without a second log line.
Texture* TextureCache::keepStandIn(const std::string& file) {
    SDL_Surface* standIn = missingImageSurface(file);
    return standIn ? keep(file, Texture::createFromSurface(standIn, file)) : nullptr;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* known = find(file)) return known;
    if (failed_.count(file)) return keepStandIn(file);
    if (readListener_) readListener_(file);
    std::optional<AheadDecoder::Decoded> decoded;
    if (decoder_) decoded = decoder_->take(file);
    if (decoded && decoded->texture) {
        Texture* texture = keep(file, decoded->texture);
        decoded->texture->release();
        return texture;
    }
    if (!decoded) {
        const std::string path = AssetPaths::fullPath(file);
        if (path.empty()) {
            // One still on its way is looked for again when asked again.
            if (assetReady(file)) failed_.insert(file);
            logTagged(LogLevel::Error, "textures", "Image \"%s\" not found", file.c_str());
            return keepStandIn(file);
        }
        decoded.emplace();
        decoded->surface = IMG_Load(path.c_str());
        if (!decoded->surface) decoded->error = IMG_GetError();
    }
    Texture* texture =
        decoded->surface ? keep(file, Texture::createFromSurface(decoded->surface, file)) : nullptr;
    if (!texture) {
        failed_.insert(file);
        logTagged(LogLevel::Error, "textures", "Image \"%s\" could not be read: %s", file.c_str(),
                  decoded->surface ? "out of memory" : decoded->error.c_str());
        return keepStandIn(file);
    }
    return texture;
}

Texture* TextureCache::addImageData(const std::string& key,
                                    const std::vector<unsigned char>& bytes) {
    if (Texture* known = find(key)) return known;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    Texture* texture = surface ? keep(key, Texture::createFromSurface(surface, key)) : nullptr;
    if (!texture) {
        logTagged(LogLevel::Error, "textures", "Image data \"%s\" could not be read: %s",
                  key.c_str(), IMG_GetError());
    }
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    it->second.lastAsked = ++asked_;
    return it->second.texture;
}

void TextureCache::prefetch(const std::vector<std::string>& files) {
    AheadDecoder::Files wanted;
    ahead_.clear();
    prefetched_ = files;
    firstComing_.clear();
    size_t bytes = 0;
    // A screen start asks about hundreds of files: the manifest is found once.
    const AssetSizes& sizes = recordedImageSizes();
    for (const std::string& file : files) {
        if (failed_.count(file)) continue;
        if (!assetReady(file)) {
            if (firstComing_.empty()) firstComing_ = file;
            continue;
        }
        // Cached images wanted ahead count too: they are kept from eviction.
        if (auto cached = textures_.find(file); cached != textures_.end()) {
            bytes += pixelBytes(*cached->second.texture);
            if (bytes > prefetchBudget_) break;
            ahead_.insert(file);
            continue;
        }
        // Images the manifest does not size are left to be read when asked.
        const std::optional<Size> size = recordedImageSize(sizes, file);
        if (!size) continue;
        bytes += size_t(size->width) * size_t(size->height) * 4;
        if (bytes > prefetchBudget_) break;
        // Resolved once: a screen start asks about hundreds of files.
        auto known = paths_.find(file);
        if (known == paths_.end()) known = paths_.emplace(file, AssetPaths::fullPath(file)).first;
        if (known->second.empty()) continue;
        wanted.emplace_back(file, known->second);
    }
    if (!decoder_ && (decoderMade_ || wanted.empty())) return;
    if (!decoder_) {
        decoderMade_ = true;
        decoder_ = makeAheadDecoder();
        if (!decoder_) return;
    }
    decoder_->want(wanted);
}

void TextureCache::prefetchArrivals() {
    // Files come in the order screens want them: the first one stands for all.
    if (firstComing_.empty() || !assetReady(firstComing_)) return;
    const std::vector<std::string> files = prefetched_;
    prefetch(files);
}

size_t TextureCache::prefetchedBytes() const {
    return decoder_ ? decoder_->heldBytes() : 0;
}

void TextureCache::removeAll() {
    if (decoder_) decoder_->want({});
    ahead_.clear();
    prefetched_.clear();
    firstComing_.clear();
    paths_.clear();
    for (auto& entry : textures_)
        entry.second.texture->release();
    textures_.clear();
    failed_.clear();
}

size_t TextureCache::evictUnused() {
    std::vector<std::pair<uint64_t, std::string>> unused;
    size_t unusedBytes = 0;
    for (const auto& [key, entry] : textures_) {
        if (entry.texture->referenceCount() > 1 || ahead_.count(key)) continue;
        unused.emplace_back(entry.lastAsked, key);
        unusedBytes += pixelBytes(*entry.texture);
    }
    if (unusedBytes <= unusedBudget_) return 0;
    std::sort(unused.begin(), unused.end());
    size_t evicted = 0;
    for (const auto& [lastAsked, key] : unused) {
        if (unusedBytes <= unusedBudget_) break;
        auto it = textures_.find(key);
        unusedBytes -= pixelBytes(*it->second.texture);
        it->second.texture->release();
        textures_.erase(it);
        ++evicted;
    }
    return evicted;
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& entry : textures_)
        total += pixelBytes(*entry.second.texture);
    return total;
}

TextureCache::TextureCache()
    : unusedBudget_(canDecodeAhead() ? 0 : kUnusedBudgetWithoutReadAhead) {}

TextureCache::~TextureCache() {
    removeAll();
    decoder_.reset();
}

}  // namespace eng
