#pragma once
// Image and folder fixtures made at test time, so engine tests need no
// generated assets.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/base/color.h"
#include "engine/testing/temporary_folder.h"

namespace eng::testing {

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder : public TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("quorimbel-test") {}
    std::string file(const std::string& name) const { return path() + "/" + name; }
};

// Writes a w x h PNG: the left half `left`, the right half `right`.
inline bool writePng(const std::string& path, int w, int h, Color4B left, Color4B right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_Rect leftHalf{0, 0, w / 2, h};
    SDL_Rect rightHalf{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &leftHalf, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &rightHalf, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writePng(const std::string& path, int w, int h, Color4B fill) {
    return writePng(path, w, h, fill, fill);
}

// Colour of one pixel of a surface in any 32-bit format.
inline Color4B pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    SDL_LockSurface(s);
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, sizeof value);
    SDL_UnlockSurface(s);
    Color4B c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace eng::testing
