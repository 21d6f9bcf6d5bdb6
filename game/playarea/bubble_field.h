#pragma once
// Soap bubbles that rise through a scene and pop when touched (the level
// screen and the wardrobe). The scene keeps the table (entry n holds the
// bubble tagged n), the newest tag and the tag popped last; this unit spawns,
// pops and tidies them. A bubble carries its number as its tag.
//
// The scene stays small however long it runs: a bubble that has risen out of
// sight, or has been parked off-screen after its pop, leaves the layer and
// frees its entry. Numbering runs up the table and, at its end, starts again
// from the lowest free entry; nothing is written past the table.

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

inline constexpr int kBubbleTableSize = 10000;  // entry 0 stays empty

// Positions in layer units, without the design factors.
struct BubbleLane {
    eng::Vec2 start;
    eng::Vec2 rise;      // the end of the 10 s rise, from the layer's position
    float pulseScale;    // scale-to this, then to 1.0, forever
    float pulseSeconds;  // for each of the two
};

class BubbleField {
public:
    using Table = eng::Sprite* [kBubbleTableSize];
    static constexpr float kRiseSeconds = 10.f;

    BubbleField(eng::Node* layer, Table& bubbles, int& bubble_count, int& touched_bubble)
        : layer_(layer),
          bubbles_(bubbles),
          bubble_count_(bubble_count),
          touched_bubble_(touched_bubble) {}

    // One new bubble on a lane drawn with arc4random() mod the lane count;
    // bubble_count becomes its tag.
    void spawn(std::span<const BubbleLane> lanes);
    // Every bubble whose box holds the point (layer space) pops, newest first:
    // "Bubble_pop.mp3" each, and touched_bubble ends on the last one popped.
    void popAt(eng::Vec2 point);
    // Tags of the bubbles in the layer, oldest first.
    const std::vector<int>& liveTags() const { return live_; }

private:
    int nextTag() const;
    void remove(int tag, eng::Sprite* bubble);

    eng::Node* layer_ = nullptr;
    Table& bubbles_;
    int& bubble_count_;
    int& touched_bubble_;
    std::vector<int> live_{};
};
