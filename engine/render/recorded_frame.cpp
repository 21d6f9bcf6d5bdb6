/*
 * Copies each draw's geometry into shared arrays while a frame is being built, then plays the
 * draws back through a Painter once all are known. Recording notes the pixels each draw would
 * hide; replay gathers the largest of those and tests each draw against later ones only. Both
 * steps need the same output mapping, since their pixel rectangles are compared.
 */
#include "engine/render/recorded_frame.h"

#include "engine/render/rectangle_quad.h"

namespace eng {

namespace {

// Opaque pictures a frame considers as hiding others, the largest.
constexpr size_t kMostHiders = 32;

}  // namespace

void RecordedFrame::record(const Texture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices, BlendMode blend,
                           const OutputMapping& mapping) {
    // Offsets, not pointers, because the arrays may move as they grow. Taken before the inserts:
    // after a first quad of 4 vertices and 6 indices, the next starts at 4 and 6, its indices
    // still counting from its own first vertex.
    Draw d{texture, vertices_.size(), vertices.size(), indices_.size(), indices.size(), blend, {}};
    d.hides = hiddenBy(texture, vertices, indices, blend, mapping);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    draws_.push_back(d);
}

void RecordedFrame::findHiders() {
    found_.clear();
    for (size_t i = 0; i < draws_.size(); ++i) {
        if (!draws_[i].hides.empty()) found_.push_back({i, draws_[i].hides});
    }
    keepLargest(found_, kMostHiders);
    hiders_.clear();
    hiderDraws_.clear();
    for (const Hider& h : found_) {
        hiders_.push_back(h.rect);
        hiderDraws_.push_back(h.draw);
    }
}

RecordedFrame::HiddenDraws RecordedFrame::replay(const OutputMapping& mapping, Painter& painter) {
    findHiders();
    HiddenDraws hidden;
    size_t firstLater = 0;  // hiders_ from here on come from later draws
    PixelRect over[8], pieces[8];
    for (size_t i = 0; i < draws_.size(); ++i) {
        // Needs hiderDraws_ in rising order. With hiders at draws 2 and 5, draw 2 is tested
        // against 5 alone, never itself.
        while (firstLater < hiderDraws_.size() && hiderDraws_[firstLater] <= i)
            ++firstLater;
        const Draw& d = draws_[i];
        const std::span<const Vertex> vertices(vertices_.data() + d.firstVertex, d.vertexCount);
        const std::span<const int> indices(indices_.data() + d.firstIndex, d.indexCount);
        const PixelRect touched = touchedPixels(vertices, mapping);
        const Cover cover =
            hidersOver(touched, std::span(hiders_).subspan(firstLater), std::span(over));
        if (cover.whole) {
            ++hidden.leftOut;
            continue;
        }
        // -1 draws it whole; 0 means the hiders together cover it.
        const int count =
            cover.count == 0 || cover.tooMany || !copiedAsRectangle(vertices, indices)
                ? -1
                : visiblePieces(touched, std::span(over, size_t(cover.count)), pieces);
        if (count < 0) {
            painter.draw(d.texture, vertices, indices, d.blend);
        } else if (count == 0) {
            ++hidden.leftOut;
        } else {
            ++hidden.cut;
            painter.drawPieces(d.texture, vertices, indices, d.blend,
                               std::span(pieces, size_t(count)));
        }
    }
    // Cleared only now, as the spans above point into these arrays.
    draws_.clear();
    vertices_.clear();
    indices_.clear();
    return hidden;
}

}  // namespace eng
