#include "engine/render/rectangle_quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace eng {
namespace {

// Keeps the one quad drawn.
class QuadRecorder : public Renderer {
public:
    void beginFrame(Color4B) override {}
    void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int> i,
                       BlendMode) override {
        vertices.assign(v.begin(), v.end());
        indices.assign(i.begin(), i.end());
    }
    void endFrame() override {}
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

AffineTransform placed(float scaleX, float scaleY, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float cosR = degrees == 0 ? 1.f : std::cos(r), sinR = degrees == 0 ? 0.f : std::sin(r);
    return {cosR * scaleX, -sinR * scaleX, sinR * scaleY, cosR * scaleY, 200.5f, 300.25f};
}

// Quads as sprites make them: upright ones, mirrored or not, reach the
// rectangle copy; turned ones cannot (quarter turns are the renderer's care).
TEST(RectangleQuad, UprightQuadsFromDrawQuadAreCopiedAsRectangles) {
    struct Case {
        float scaleX, scaleY, degrees;
        bool rectangle;
    };
    const Case cases[] = {
        {1, 1, 0, true},   {2.5f, 0.5f, 0, true}, {-1, 1, 0, true},      {1, -1, 0, true},
        {-1, -1, 0, true}, {1, 1, 30, false},     {0.5f, 2, 150, false},
    };
    for (const Case& c : cases) {
        QuadRecorder recorder;
        recorder.drawQuad(nullptr, Rect(-10, -20, 40, 60), Rect(0, 0, 1, 1),
                          placed(c.scaleX, c.scaleY, c.degrees), Color4B{10, 20, 30, 200});
        EXPECT_EQ(copiesAsRectangle(recorder.vertices, recorder.indices), c.rectangle)
            << c.scaleX << " x " << c.scaleY << " at " << c.degrees << " degrees";
    }
}

// The rule SDL applies: the shared diagonal must run from the on-screen
// top-left to the bottom-right, and the colour be the same at every corner.
TEST(RectangleQuad, OtherDiagonalsAndMixedColoursAreTriangles) {
    const Color4B white{}, red{255, 0, 0, 255};
    // Bottom-left, bottom-right, top-right, top-left (y up).
    std::vector<Vertex> v = {{{0, 0}, white, 0, 1},
                             {{10, 0}, white, 1, 1},
                             {{10, 10}, white, 1, 0},
                             {{0, 10}, white, 0, 0}};
    EXPECT_TRUE(copiesAsRectangle(v, std::vector<int>{3, 0, 1, 1, 2, 3}));
    EXPECT_FALSE(copiesAsRectangle(v, std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_FALSE(copiesAsRectangle(v, std::vector<int>{3, 0, 1}));
    EXPECT_FALSE(copiesAsRectangle(v, std::vector<int>{3, 0, 1, 1, 2, 7}));
    v[2].color = red;
    EXPECT_FALSE(copiesAsRectangle(v, std::vector<int>{3, 0, 1, 1, 2, 3}));
}

}  // namespace
}  // namespace eng
