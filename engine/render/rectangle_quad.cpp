#include "engine/render/rectangle_quad.h"

namespace eng {

bool copiesAsRectangle(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.size() != 6) return false;
    for (int index : indices) {
        if (index < 0 || size_t(index) >= vertices.size()) return false;
    }
    int shared[2] = {-1, -1}, sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) {
            if (indices[size_t(i)] != indices[size_t(j)]) continue;
            if (sharedCount < 2) shared[sharedCount] = indices[size_t(i)];
            ++sharedCount;
        }
    }
    if (sharedCount != 2 || shared[0] == shared[1]) return false;
    auto other = [&](size_t from) {
        for (size_t i = from; i < from + 3; ++i) {
            if (indices[i] != shared[0] && indices[i] != shared[1]) return indices[i];
        }
        return -1;
    };
    const int c1 = other(0), c2 = other(3);
    if (c1 < 0 || c2 < 0) return false;
    const Vertex &a = vertices[size_t(shared[0])], &b = vertices[size_t(shared[1])];
    const Vec2 p = a.position, q = b.position;
    // Up the screen is up in design space: the diagonal falls to the right.
    if ((q.x - p.x) * (q.y - p.y) >= 0) return false;
    const Vec2 r = vertices[size_t(c1)].position, s = vertices[size_t(c2)].position;
    const bool corners = (r.x == p.x && r.y == q.y && s.x == q.x && s.y == p.y) ||
                         (r.x == q.x && r.y == p.y && s.x == p.x && s.y == q.y);
    return corners && a.color == b.color && a.color == vertices[size_t(c1)].color &&
           a.color == vertices[size_t(c2)].color;
}

}  // namespace eng
