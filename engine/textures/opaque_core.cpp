#include "engine/textures/opaque_core.h"

#include <SDL.h>

#include <cstdint>

namespace eng {

namespace {

constexpr int kSmallest = 64;  // either side, in texels

class AlphaView {
public:
    explicit AlphaView(const SDL_Surface* s)
        : s_(s), mask_(s->format->Amask), wide_(s->w), high_(s->h) {}
    int wide() const { return wide_; }
    int high() const { return high_; }
    bool at(int x, int y) const { return (row(y)[x] & mask_) == mask_; }
    // Every pixel of row y from x0 up to x1 (not included) is opaque.
    bool rowSpan(int y, int x0, int x1) const {
        const uint32_t* r = row(y);
        uint32_t all = mask_;
        for (int x = x0; x < x1; ++x)
            all &= r[x];
        return (all & mask_) == mask_;
    }

private:
    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s_->pixels) +
                                                 ptrdiff_t(y) * s_->pitch);
    }
    const SDL_Surface* s_;
    uint32_t mask_;
    int wide_, high_;
};

// The opaque run across the centre row, grown up and down while the whole
// run stays opaque: one pass over at most the rectangle found.
TexelRect acrossThenDown(const AlphaView& a) {
    const int cx = a.wide() / 2, cy = a.high() / 2;
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && a.at(x0 - 1, cy))
        --x0;
    while (x1 < a.wide() && a.at(x1, cy))
        ++x1;
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && a.rowSpan(y0 - 1, x0, x1))
        --y0;
    while (y1 < a.high() && a.rowSpan(y1, x0, x1))
        ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TexelRect opaqueCore(const SDL_Surface* surface, bool allOpaque) {
    if (!surface || surface->format->BytesPerPixel != 4) return {};
    if (surface->w < kSmallest || surface->h < kSmallest) return {};
    if (allOpaque) return {0, 0, surface->w, surface->h};
    if (surface->format->Amask == 0) return {0, 0, surface->w, surface->h};
    const AlphaView alpha(surface);
    if (!alpha.at(surface->w / 2, surface->h / 2)) return {};
    const TexelRect core = acrossThenDown(alpha);
    if (core.w < kSmallest || core.h < kSmallest) return {};
    return core;
}

}  // namespace eng
