#include "engine/render/stretched_copies.h"

#include <SDL.h>

#include "engine/textures/texture.h"

namespace eng {

namespace {

// Multiplies each pixel by the tint as SDL's blitter does before it blends
// (truncating), so that blending the result plainly gives the same picture.
bool applyTint(SDL_Surface* surface, const StretchedCopies::Key& key) {
    if (!key.tinted()) return true;
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss || f->Aloss) return false;
    const uint32_t mods[4] = {key.r, key.g, key.b, key.a};
    const int shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                const uint32_t value = (row[x] >> shifts[c]) & 0xff;
                out |= (value * mods[c] / 255) << shifts[c];
            }
            row[x] = out;
        }
    }
    return true;
}

// The key's part of the image into `target`, stretched and tinted.
bool prepare(SDL_Surface* source, const StretchedCopies::Key& key, SDL_Surface* target,
             bool smooth) {
    SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH};
    int done = -1;
    if (key.srcW == key.dstW && key.srcH == key.dstH) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetSurfaceBlendMode(source, &blend);
        SDL_GetSurfaceColorMod(source, &r, &g, &b);
        SDL_GetSurfaceAlphaMod(source, &a);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(source, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(source, 255);
        SDL_Rect at{0, 0, key.dstW, key.dstH};
        done = SDL_BlitSurface(source, &src, target, &at);
        SDL_SetSurfaceBlendMode(source, blend);
        SDL_SetSurfaceColorMod(source, r, g, b);
        SDL_SetSurfaceAlphaMod(source, a);
    } else {
        done = smooth ? SDL_SoftStretchLinear(source, &src, target, nullptr)
                      : SDL_SoftStretch(source, &src, target, nullptr);
    }
    return done == 0 && applyTint(target, key);
}

}  // namespace

size_t StretchedCopies::Hash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.texture * 1000003u + k.generation);
    for (int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.dstW, k.dstH})
        h = h * 31 + std::hash<int>()(v);
    const uint32_t tint = uint32_t(k.r) << 24 | uint32_t(k.g) << 16 | uint32_t(k.b) << 8 | k.a;
    h = h * 31 + std::hash<uint32_t>()(tint);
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
    if (prepare(source, key, stretched, smooth))
        entry.texture = SDL_CreateTextureFromSurface(renderer_, stretched);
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
    const bool done = target && prepare(source, key, target, smooth);
    if (target) SDL_FreeSurface(target);
    SDL_UnlockTexture(scratch_);
    if (!done) return nullptr;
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
