#include "engine/director/wait_mark.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

constexpr int kDots = 12;
constexpr float kRadius = 40;
constexpr float kDot = 18;
constexpr float kOutline = 3;
// The disc fades towards its rim, so it is wider than the ring it holds.
constexpr float kDisc = 2.3f * kRadius;
// From the corner to the centre: the whole ring inside the screen's last
// 120 px, most of the disc too.
constexpr float kInset = 62;
constexpr double kTurnSeconds = 1.2;

constexpr Color4B kDiscColor{20, 30, 70, 200};
constexpr Color4B kOutlineColor{20, 30, 70, 255};
constexpr Color4B kLit{255, 255, 255, 255};
constexpr Color4B kUnlit{150, 170, 210, 255};
constexpr Color4B kMoving{255, 110, 190, 255};

// White, round; `soft` fades it from the centre out, otherwise only its
// rim pixel is blended.
Texture* makeRound(bool soft) {
    constexpr int kSide = 64;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < kSide; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSide; ++x) {
            const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float edge = std::clamp((1 - d) * kSide / 2, 0.f, 1.f);
            const float alpha = soft ? std::clamp((1 - d) * 2.5f, 0.f, 1.f) : edge;
            uint8_t* px = row + x * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = uint8_t(std::lround(alpha * 255));
        }
    }
    Texture* texture = Texture::createFromSurface(surface, soft ? "wait disc" : "wait dot");
    if (texture) texture->retain();  // lives as long as the process
    return texture;
}

void drawRound(Renderer& renderer, const Texture* texture, Vec2 at, float diameter, Color4B color) {
    AffineTransform where;
    where.tx = at.x;
    where.ty = at.y;
    renderer.drawQuad(texture, Rect(-diameter / 2, -diameter / 2, diameter, diameter),
                      Rect(0, 0, 1, 1), where, color);
}

}  // namespace

void drawWaitMark(Renderer& renderer, Size visible, float progress, double seconds) {
    static const Texture* const disc = makeRound(true);
    static const Texture* const dot = makeRound(false);
    const Vec2 centre(visible.width - kInset, kInset);
    const int lit = int(std::floor(std::clamp(progress, 0.f, 1.f) * kDots));
    const int moving = int(std::fmod(seconds / kTurnSeconds, 1.0) * kDots) % kDots;
    drawRound(renderer, disc, centre, 2 * kDisc, kDiscColor);
    for (int k = 0; k < kDots; ++k) {
        // Clockwise from the top, as a clock's hand goes.
        const float angle = float(M_PI / 2 - 2 * M_PI * k / kDots);
        const Vec2 at(centre.x + kRadius * std::cos(angle), centre.y + kRadius * std::sin(angle));
        drawRound(renderer, dot, at, kDot + 2 * kOutline, kOutlineColor);
        drawRound(renderer, dot, at, kDot, k == moving ? kMoving : k < lit ? kLit : kUnlit);
    }
}

}  // namespace eng
