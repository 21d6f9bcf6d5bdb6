#pragma once
// A frame's draws, kept until its end to see what later ones hide: a draw
// wholly under a later opaque one is left out, and a rectangle copy partly
// under some is drawn only around them (see occlusion.h).

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/occlusion.h"
#include "engine/render/renderer.h"

namespace eng {

class RecordedFrame {
public:
    // Of a frame's draws: left out wholly, and drawn only in part.
    struct HiddenDraws {
        int leftOut = 0, cut = 0;
    };
    // Where the kept draws go when the frame ends.
    class Painter {
    public:
        virtual void draw(const Texture* texture, std::span<const Vertex> vertices,
                          std::span<const int> indices, BlendMode blend) = 0;
        // The draw once within each of `pieces` of the output.
        virtual void drawPieces(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend,
                                std::span<const PixelRect> pieces) = 0;

    protected:
        ~Painter() = default;
    };

    void record(const Texture* texture, std::span<const Vertex> vertices,
                std::span<const int> indices, BlendMode blend, const OutputMapping& mapping);
    // The draws back to front as recorded, less what is hidden; then none
    // are kept.
    HiddenDraws replay(const OutputMapping& mapping, Painter& painter);

private:
    struct Draw {
        const Texture* texture = nullptr;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        BlendMode blend = BlendMode::Normal;
        PixelRect hides;
    };
    void findHiders();
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Hider> found_;
    std::vector<PixelRect> hiders_;
    std::vector<size_t> hiderDraws_;  // the recorded draw each hider is
};

}  // namespace eng
