#pragma once
// SDL's software renderer draws two triangles as one rectangle copy when they
// make an axis-aligned rectangle of one colour split along its on-screen
// top-left to bottom-right diagonal. Such a quad is drawn whole, so it needs
// none of the care large triangles need.

#include <span>

#include "engine/render/renderer.h"

namespace eng {

// Vertices in design space (y up).
bool copiesAsRectangle(std::span<const Vertex> vertices, std::span<const int> indices);

// True when one of the triangles has its image's axes across the screen's (a
// quarter turn): taken for a rectangle copy it would come out mirrored.
bool anyRunsAcross(std::span<const Vertex> vertices, std::span<const int> indices);

// A quad that is copied as a rectangle and comes out the right way round.
inline bool copiedAsRectangle(std::span<const Vertex> vertices, std::span<const int> indices) {
    return copiesAsRectangle(vertices, indices) && !anyRunsAcross(vertices, indices);
}

// A picture turned on screen, as a rotated copy takes it: the part of the
// image (texels), the box it fills before turning (pixels, y down), the
// clockwise turn in degrees about the box's centre, and mirroring.
struct TurnedPicture {
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    float dstX = 0, dstY = 0, dstW = 0, dstH = 0;
    double degrees = 0;
    bool mirrorX = false, mirrorY = false;
};

// A quad as drawQuad() makes it (corners bottom-left, bottom-right,
// top-right, top-left of the picture, one colour) whose corners on screen
// make a rectangle. Design point p is at pixel (p.x * scaleX,
// (designHeight - p.y) * scaleY).
bool turnedPicture(std::span<const Vertex> vertices, float scaleX, float scaleY, float designHeight,
                   int texelsWide, int texelsHigh, TurnedPicture& out);

// Cuts such a quad's corners (and image coordinates with them) to `bounds`.
// False when nothing of it is left.
bool clipRectangle(std::span<Vertex> vertices, const Rect& bounds);

}  // namespace eng
