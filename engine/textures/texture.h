#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/textures/opaque_core.h"

struct SDL_Surface;

namespace eng {

// Decoded image pixels (RGBA, straight alpha) and their size. Renderers make
// their own device copies on first use.
class Texture : public Ref {
public:
    // Takes ownership of the surface (converted to RGBA32).
    static Texture* createFromSurface(SDL_Surface* surface, const std::string& name);
    // A 1x1 white texture (labels without a font, particles without a texture).
    static Texture* createWhite(int width = 1, int height = 1);
    ~Texture() override;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    const std::string& name() const { return name_; }
    SDL_Surface* surface() const { return surface_; }
    // Changes whenever the pixels change, so renderers can refresh their copy.
    uint64_t generation() const { return generation_; }
    uint64_t id() const { return id_; }
    // No pixel lets anything behind it show through.
    bool opaque() const { return opaque_; }
    // Texels in which no pixel lets anything show through (maybe empty).
    const TexelRect& opaqueCore() const { return opaqueCore_; }
    // New pixels in place (takes ownership; converted to RGBA32); bumps the
    // generation. False, keeping the old pixels, when the surface is null.
    bool replaceSurface(SDL_Surface* surface);

    Texture() = default;
    bool init() { return true; }

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    uint64_t generation_ = 0;
    uint64_t id_ = 0;
    bool opaque_ = false;
    TexelRect opaqueCore_;
};

}  // namespace eng
