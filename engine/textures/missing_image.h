#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

// A stand-in for an image that is missing or unreadable: a magenta and white
// checker in a dark frame, plain to see on any screen, of the size the asset
// manifest records for `file`, so hit tests and layout work on. Null when no
// size is recorded. The caller owns the surface.
SDL_Surface* missingImageSurface(const std::string& file);

}  // namespace eng
