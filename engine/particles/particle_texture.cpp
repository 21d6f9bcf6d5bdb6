/*
 * Picks the texture for a parsed definition and builds the fallback dot. A texture file goes
 * through the cache under its own path, an embedded image under the definition's path, and both
 * are kept by the cache. The dot is made once, on first use, and shared by all definitions without
 * an image.
 */
#include "engine/particles/particle_texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/particles/embedded_image.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace eng {

namespace {

constexpr const char* kTag = "particles";

void refuse(const ParticleDefinition& d, const std::string& reason) {
    logTagged(LogLevel::Error, kTag, "cannot load particle file %s: %s", d.path.c_str(),
              reason.c_str());
}

Texture* embeddedTexture(const ParticleDefinition& d, TextureCache& cache) {
    // Asked first, so an image already cached is not decoded again.
    if (Texture* cached = cache.find(d.path)) return cached;
    std::vector<unsigned char> decoded;
    const std::vector<unsigned char>* image = &d.embeddedImage;
    // The bytes are missing when the loader found a texture file and so left the text undecoded.
    // `decoded` is declared outside this block because `image` may point to it until the cache has
    // taken the data.
    if (image->empty()) {
        std::string error;
        if (!decodeEmbeddedImage(d.textureImageData, decoded, error)) {
            refuse(d, error);
            return nullptr;
        }
        image = &decoded;
    }
    // The cache writes the one line when the image does not decode.
    return cache.addImageData(d.path, *image);
}

}  // namespace

Texture* particleTexture(const ParticleDefinition& d, TextureCache& cache) {
    const bool hasEmbedded = !d.embeddedImage.empty() ||
                             d.textureImageData.find_first_not_of(" \t\r\n") != std::string::npos;
    if (!d.texturePath.empty()) {
        // An unreadable file is logged by the cache; the embedded copy may still do.
        if (Texture* texture = cache.addImage(d.texturePath)) return texture;
        // Null without a further line, since the cache has already logged the failure.
        if (!hasEmbedded) return nullptr;
    }
    if (hasEmbedded) return embeddedTexture(d, cache);
    return particleDotTexture();
}

Texture* particleDotTexture() {
    static Texture* dot = [] {
        constexpr int kSide = 16;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        // If SDL cannot make the surface, a plain white square of the same size stands in.
        if (!surface) return Texture::createWhite(kSide, kSide);
        // White, with alpha falling off towards the rim.
        for (int y = 0; y < kSide; ++y) {
            // Rows are stepped by the pitch, which may be larger than 16 * 4 bytes.
            auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < kSide; ++x) {
                // Maps pixel centres to -1..1, so x = 0 gives -0.9375 and x = 15 gives 0.9375, and
                // the dot is symmetric.
                const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
                const float alpha = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                uint8_t* px = row + x * 4;
                px[0] = px[1] = px[2] = 255;
                // The factor 1.5 keeps the middle third of the radius fully opaque before the
                // fade: at distance 0.5 the alpha is 0.75, stored as 191. RGBA32 fixes the byte
                // order, so byte 3 is alpha on any machine.
                px[3] = uint8_t(std::lround(std::min(1.f, alpha * 1.5f) * 255));
            }
        }
        return Texture::createFromSurface(surface, "particle dot");
    }();
    // A static initialiser runs once, so the dot is retained once and not on every call.
    static const bool kept = [] {
        if (dot) dot->retain();  // lives as long as the process
        return true;
    }();
    (void)kept;
    return dot;
}

}  // namespace eng
