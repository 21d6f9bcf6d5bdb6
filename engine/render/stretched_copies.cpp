#include "engine/render/stretched_copies.h"

#include <SDL.h>

#include "engine/textures/texture.h"

namespace eng {

size_t StretchedCopies::Hash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.texture * 1000003u + k.generation);
    for (int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.dstW, k.dstH})
        h = h * 31 + std::hash<int>()(v);
    return h;
}

StretchedCopies::~StretchedCopies() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    for (auto& entry : copies_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
}

SDL_Texture* StretchedCopies::copy(const Texture& texture, const Key& key, uint64_t frame,
                                   bool smooth) {
    Entry& entry = copies_[key];
    const bool secondFrame = entry.lastFrame + 1 == frame || entry.lastFrame == frame;
    entry.lastFrame = frame;
    if (entry.texture || !secondFrame) return entry.texture;
    const size_t bytes = size_t(key.dstW) * size_t(key.dstH) * 4;
    SDL_Surface* source = texture.surface();
    if (!source || bytes_ + bytes > kBudget) return nullptr;
    SDL_Surface* stretched =
        SDL_CreateRGBSurfaceWithFormat(0, key.dstW, key.dstH, 32, source->format->format);
    if (!stretched) return nullptr;
    const SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH};
    const int done = smooth ? SDL_SoftStretchLinear(source, &src, stretched, nullptr)
                            : SDL_SoftStretch(source, &src, stretched, nullptr);
    if (done == 0) entry.texture = SDL_CreateTextureFromSurface(renderer_, stretched);
    SDL_FreeSurface(stretched);
    if (!entry.texture) return nullptr;
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    entry.bytes = bytes;
    bytes_ += bytes;
    return entry.texture;
}

SDL_Texture* StretchedCopies::stretchOnce(const Texture& texture, const Key& key, bool smooth,
                                          float& u, float& v) {
    SDL_Surface* source = texture.surface();
    if (!source || key.dstW > kScratchSide || key.dstH > kScratchSide) return nullptr;
    if (!scratch_) {
        scratch_ = SDL_CreateTexture(renderer_, source->format->format, SDL_TEXTUREACCESS_STREAMING,
                                     kScratchSide, kScratchSide);
        if (!scratch_) return nullptr;
        SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
    }
    Uint32 format = 0;
    SDL_QueryTexture(scratch_, &format, nullptr, nullptr, nullptr);
    if (format != source->format->format) return nullptr;
    const SDL_Rect area{0, 0, key.dstW, key.dstH};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &area, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, key.dstW, key.dstH, 32, pitch, format);
    const SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH};
    int done = -1;
    if (target) {
        done = smooth ? SDL_SoftStretchLinear(source, &src, target, nullptr)
                      : SDL_SoftStretch(source, &src, target, nullptr);
        SDL_FreeSurface(target);
    }
    SDL_UnlockTexture(scratch_);
    if (done != 0) return nullptr;
    u = float(key.dstW) / float(kScratchSide);
    v = float(key.dstH) / float(kScratchSide);
    return scratch_;
}

void StretchedCopies::forgetUnused(uint64_t frame) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.lastFrame + kForgetAfterFrames < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= it->second.bytes;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void StretchedCopies::forgetTexture(uint64_t textureId) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->first.texture == textureId) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= it->second.bytes;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
