#include "engine/particles/particle_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

uint8_t channel(float v) {
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

void ParticleBatch::build(std::span<const Particle> particles, const AffineTransform& toWorld,
                          Vec2 currentOrigin, const AffineTransform& originToLocal, Color4F tint) {
    const size_t n = particles.size();
    vertices_.resize(n * 4);
    if (indices_.size() < n * 6) {
        const size_t from = indices_.size() / 6;
        indices_.resize(n * 6);
        for (size_t q = from; q < n; ++q) {
            const int v = int(q * 4);
            const int pattern[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(pattern, pattern + 6, indices_.begin() + std::ptrdiff_t(q * 6));
        }
    }
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    const AffineTransform& m = originToLocal;
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles[i];
        const Vec2 moved = p.origin - currentOrigin;
        const Vec2 local(p.position.x + m.a * moved.x + m.c * moved.y,
                         p.position.y + m.b * moved.x + m.d * moved.y);
        const Vec2 centre = toWorld.apply(local);
        // Clockwise spin in a y-up space: the quad's own axes, half a side long.
        const float half = p.size * 0.5f;
        const float cs = std::cos(p.rotation * kRadiansPerDegree) * half;
        const float sn = std::sin(p.rotation * kRadiansPerDegree) * half;
        const Vec2 ex(toWorld.a * cs - toWorld.c * sn, toWorld.b * cs - toWorld.d * sn);
        const Vec2 ey(toWorld.a * sn + toWorld.c * cs, toWorld.b * sn + toWorld.d * cs);
        const Color4B color{channel(p.color.r * tint.r), channel(p.color.g * tint.g),
                            channel(p.color.b * tint.b), channel(p.color.a * tint.a)};
        Vertex* v = &vertices_[i * 4];
        v[0] = {centre - ex + ey, color, 0, 0};
        v[1] = {centre + ex + ey, color, 1, 0};
        v[2] = {centre + ex - ey, color, 1, 1};
        v[3] = {centre - ex - ey, color, 0, 1};
    }
}

}  // namespace eng
