#pragma once
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/renderer.h"

namespace eng {

// The triangles of an emitter's live particles, ready for one draw call:
// per particle a quad of side `size` centred on its point, turned by its
// spin, tinted by its colour. Buffers are kept between frames.
class ParticleBatch {
public:
    // A particle's point in the node's space is its position plus the
    // linear part of `originToLocal` applied to (its spawn origin minus
    // `currentOrigin`): that is what leaves free and relative particles
    // behind when the node moves. Pass a zero matrix for grouped particles.
    void build(std::span<const Particle> particles, const AffineTransform& toWorld,
               Vec2 currentOrigin, const AffineTransform& originToLocal, Color4F tint);
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return {indices_.data(), vertices_.size() / 4 * 6}; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;  // the fixed quad pattern, grown as needed
};

}  // namespace eng
