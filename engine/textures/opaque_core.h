#pragma once
// A rectangle of an image in which every pixel is fully opaque: whatever is
// drawn under it where it is drawn plainly cannot show, so a renderer may
// leave that out. Found around the image's centre, not necessarily the
// largest such rectangle; empty for small images, where it would not pay.

struct SDL_Surface;

namespace eng {

struct TexelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const TexelRect&) const = default;
};

// `surface` is 32 bits a pixel with an alpha channel; `allOpaque` says every
// pixel is known to be opaque already.
TexelRect opaqueCore(const SDL_Surface* surface, bool allOpaque);

}  // namespace eng
