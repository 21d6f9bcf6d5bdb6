#include "engine/particles/particle_definition.h"

namespace eng {

namespace {
constexpr int kZero = 0, kOne = 1, kSrcColor = 768, kSrcAlpha = 770, kOneMinusSrcAlpha = 771,
              kDstColor = 774;
}  // namespace

BlendMode blendModeForFactors(int source, int destination) {
    // Colour-multiplying pairs darken what lies below.
    if ((source == kDstColor && destination == kZero) ||
        (source == kZero && destination == kSrcColor) ||
        (source == kDstColor && destination == kOneMinusSrcAlpha))
        return BlendMode::Multiply;
    // Anything that adds the source onto the destination.
    if (destination == kOne) return BlendMode::Additive;
    // Source replaces destination.
    if (destination == kZero && (source == kOne || source == kSrcAlpha)) return BlendMode::None;
    // 770/771, 1/771 (our textures are straight alpha) and every odd pair.
    return BlendMode::Normal;
}

}  // namespace eng
