#include "engine/director/wait_mark.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace eng {

namespace {

constexpr int kDots = 12;
constexpr float kRadius = 26;
constexpr float kDot = 9;
constexpr float kMargin = 24;
constexpr double kTurnSeconds = 1.2;

}  // namespace

void drawWaitMark(Renderer& renderer, Size visible, float readiness, double seconds) {
    const Vec2 centre(visible.width - kMargin - kRadius - kDot, kMargin + kRadius + kDot);
    const int lit = int(std::floor(std::clamp(readiness, 0.f, 1.f) * kDots));
    const int moving = int(std::fmod(seconds / kTurnSeconds, 1.0) * kDots) % kDots;
    const Rect dot(-kDot / 2, -kDot / 2, kDot, kDot);
    for (int k = 0; k < kDots; ++k) {
        // Clockwise from the top, as a clock's hand goes.
        const float angle = float(M_PI / 2 - 2 * M_PI * k / kDots);
        AffineTransform at;
        at.tx = centre.x + kRadius * std::cos(angle);
        at.ty = centre.y + kRadius * std::sin(angle);
        Color4B color = k < lit ? Color4B{255, 255, 255, 235} : Color4B{255, 255, 255, 90};
        if (k == moving) color = Color4B{255, 120, 190, 255};
        renderer.drawQuad(nullptr, dot, Rect(0, 0, 1, 1), at, color);
    }
}

}  // namespace eng
