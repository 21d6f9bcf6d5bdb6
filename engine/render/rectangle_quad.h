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

// Cuts such a quad's corners (and image coordinates with them) to `bounds`.
// False when nothing of it is left.
bool clipRectangle(std::span<Vertex> vertices, const Rect& bounds);

}  // namespace eng
