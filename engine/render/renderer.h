#pragma once
#include <cstdint>
#include <span>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace eng {

class Texture;

enum class BlendMode { Normal, Additive, Multiply, None };

// A vertex in design space (y up) with texture coordinates in [0, 1]
// (v = 0 at the top of the image) and a straight-alpha tint.
struct Vertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
};

// Draws textured triangles. A null texture draws plain colour.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color4B clear) = 0;
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend) = 0;
    virtual void endFrame() = 0;
    // Design-space quad helper: corners through `toWorld`.
    void drawQuad(const Texture* texture, const Rect& local, const Rect& uv,
                  const AffineTransform& toWorld, Color4B color,
                  BlendMode blend = BlendMode::Normal);
};

// Draws nothing (tests and headless runs without screenshots).
class NullRenderer : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>,
                       BlendMode) override {
        ++draws_;
    }
    void endFrame() override {}
    uint64_t drawCalls() const { return draws_; }

private:
    uint64_t draws_ = 0;
};

}  // namespace eng
