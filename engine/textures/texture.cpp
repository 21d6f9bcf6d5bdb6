#include "engine/textures/texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/base/create.h"
#include "engine/textures/texture_endings.h"

namespace eng {

namespace {

std::atomic<uint64_t> nextTextureId{0};

SDL_Surface* toRgba32(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

bool everyPixelOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) return false;
        }
    }
    return true;
}

}  // namespace

Texture* Texture::createFromSurface(SDL_Surface* surface, const std::string& name) {
    Texture* texture = createObject<Texture>();
    if (!texture) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    texture->name_ = name;
    texture->id_ = ++nextTextureId;
    if (!texture->replaceSurface(surface)) return nullptr;  // the pool frees it
    return texture;
}

Texture* Texture::createWhite(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return createFromSurface(surface, "");
}

bool Texture::replaceSurface(SDL_Surface* surface) {
    surface = toRgba32(surface);
    if (!surface) return false;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    opaque_ = everyPixelOpaque(surface);
    opaqueCore_ = eng::opaqueCore(surface, opaque_);
    ++generation_;
    return true;
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
    if (id_ != 0) textureEndings::ended(id_);
}

}  // namespace eng
