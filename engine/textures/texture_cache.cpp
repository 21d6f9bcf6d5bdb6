#include "engine/textures/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/textures/ahead_decoder.h"
#include "engine/textures/asset_asks.h"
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

// An image still on its way is drawn as nothing until it comes, at its
// recorded size so that layout and hit tests hold, and its pixels are put in
// place then (arrivals()): the sprites that hold it show it at once.
Texture* TextureCache::keepComing(const std::string& file) {
    const std::optional<Size> size = recordedImageSize(file);
    if (!size) return nullptr;
    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, int(size->width), int(size->height), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!clear) return nullptr;
    SDL_FillRect(clear, nullptr, 0);
    Texture* texture = keep(file, Texture::createFromSurface(clear, file));
    if (texture) coming_.insert(file);
    return texture;
}

std::optional<AheadDecoder::Decoded> TextureCache::readFile(const std::string& file) {
    const std::string path = AssetPaths::fullPath(file);
    if (path.empty()) return std::nullopt;
    AheadDecoder::Decoded decoded;
    decoded.surface = IMG_Load(path.c_str());
    if (!decoded.surface) decoded.error = IMG_GetError();
    return decoded;
}

// The one line of a file that cannot be had, which is remembered.
void TextureCache::reportFailure(const std::string& file, const AheadDecoder::Decoded* unreadable) {
    failed_.insert(file);
    if (unreadable) {
        logTagged(LogLevel::Error, "textures", "Image \"%s\" could not be read: %s", file.c_str(),
                  unreadable->surface ? "out of memory" : unreadable->error.c_str());
    } else {
        logTagged(LogLevel::Error, "textures", "Image \"%s\" not found", file.c_str());
    }
}

Texture* TextureCache::fail(const std::string& file, const AheadDecoder::Decoded* unreadable) {
    reportFailure(file, unreadable);
    return keepStandIn(file);
}

Texture* TextureCache::addImage(const std::string& file) {
    noteAssetAsked(file, AssetKind::Image);
    if (Texture* known = find(file)) return known;
    if (failed_.count(file)) return keepStandIn(file);
    if (!assetReady(file)) return keepComing(file);
    std::optional<AheadDecoder::Decoded> decoded;
    if (decoder_) decoded = decoder_->take(file);
    if (decoded && decoded->texture) {
        Texture* texture = keep(file, decoded->texture);
        decoded->texture->release();
        return texture;
    }
    if (!decoded) decoded = readFile(file);
    if (!decoded) return fail(file, nullptr);
    Texture* texture =
        decoded->surface ? keep(file, Texture::createFromSurface(decoded->surface, file)) : nullptr;
    return texture ? texture : fail(file, &*decoded);
}

void TextureCache::arrivals() {
    for (auto it = coming_.begin(); it != coming_.end();) {
        const std::string& file = *it;
        auto kept = textures_.find(file);
        if (kept == textures_.end()) {  // let go meanwhile: read when asked again
            it = coming_.erase(it);
            continue;
        }
        if (!assetReady(file)) {
            ++it;
            continue;
        }
        std::optional<AheadDecoder::Decoded> decoded;
        if (decoder_) decoded = decoder_->take(file);
        if (decoded && decoded->texture) {  // made on this thread: its pixels are copied
            decoded->surface = SDL_DuplicateSurface(decoded->texture->surface());
            decoded->texture->release();
            decoded->texture = nullptr;
        }
        if (!decoded) decoded = readFile(file);
        Texture* texture = kept->second.texture;
        if (!decoded || !texture->replaceSurface(decoded->surface)) {
            // Come and still unreadable: missing for good, drawn as such.
            reportFailure(file, decoded ? &*decoded : nullptr);
            if (SDL_Surface* standIn = missingImageSurface(file)) texture->replaceSurface(standIn);
        }
        it = coming_.erase(it);
    }
    prefetchArrivals();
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
    coming_.clear();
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
