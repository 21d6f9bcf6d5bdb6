#include "engine/textures/missing_image.h"

#include <SDL.h>

#include <algorithm>

#include "engine/textures/asset_manifest.h"

namespace eng {

namespace {
constexpr int kChecker = 16;
constexpr int kFrame = 3;
}  // namespace

SDL_Surface* missingImageSurface(const std::string& file) {
    const std::optional<Size> size = recordedImageSize(file);
    if (!size) return nullptr;
    const int width = int(size->width), height = int(size->height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 200, 255);
    const Uint32 white = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    const Uint32 frame = SDL_MapRGBA(surface->format, 40, 0, 40, 255);
    const int border = std::min({kFrame, width / 2, height / 2});
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const bool edge =
                x < border || y < border || x >= width - border || y >= height - border;
            row[x] = edge ? frame : ((x / kChecker + y / kChecker) % 2 ? white : magenta);
        }
    }
    return surface;
}

}  // namespace eng
