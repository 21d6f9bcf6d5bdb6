#include "engine/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/rectangle_quad.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_endings.h"

namespace eng {

namespace {

constexpr int kFloatsPerVertex = 5;
constexpr int kMaxBatchVertices = 1 << 15;

bool allOpaque(std::span<const Vertex> vertices) {
    for (const Vertex& v : vertices) {
        if (v.color.a != 255) return false;
    }
    return true;
}

SDL_BlendMode toSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Normal:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer* SdlRenderer::forWindow(SDL_Window* window, float designWidth, float designHeight) {
    SDL_Renderer* sdl =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        logTagged(LogLevel::Error, "render", "No renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    const bool software =
        SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return new SdlRenderer(sdl, nullptr, designWidth, designHeight, true, software);
}

SdlRenderer* SdlRenderer::offscreen(int width, int height, float designWidth, float designHeight) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        logTagged(LogLevel::Error, "render", "No offscreen renderer %dx%d: %s", width, height,
                  SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return new SdlRenderer(sdl, surface, designWidth, designHeight, false, true);
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface, float designWidth,
                         float designHeight, bool smooth, bool software)
    : renderer_(sdl),
      surface_(surface),
      designW_(designWidth),
      designH_(designHeight),
      smooth_(smooth),
      software_(software),
      textures_(sdl, smooth),
      endings_(textureEndings::subscribe([this](uint64_t id) {
          {
              std::lock_guard lock(endedMutex_);
              ended_.push_back(id);
          }
          // Between frames (a screenshot renderer may draw once an hour) at
          // once; during one, after it, as a batch may still use the copy.
          // SDL's textures are the drawing thread's alone.
          if (std::this_thread::get_id() == drawingThread_ && !inFrame_) dropEndedTextures();
      })) {}

SdlRenderer::~SdlRenderer() {
    textureEndings::unsubscribe(endings_);
    stretched_.reset();
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(Color4B clear) {
    assert(std::this_thread::get_id() == drawingThread_);
    ++frame_;
    inFrame_ = true;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scaleX_ = designW_ > 0 ? float(w) / designW_ : 1.f;
    scaleY_ = designH_ > 0 ? float(h) / designH_ : 1.f;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

// SDL copies a scaled rectangle that reaches past the edge of the output
// through a temporary image of its full size, made anew every time.
bool SdlRenderer::needsClipping(std::span<const Vertex> quad, const Texture& texture) const {
    float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
    float u0 = quad[0].u, u1 = u0, v0 = quad[0].v, v1 = v0;
    for (const Vertex& v : quad) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u);
        v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
    }
    if (x0 >= 0 && y0 >= 0 && x1 <= designW_ && y1 <= designH_) return false;
    const float wide = (x1 - x0) * scaleX_, high = (y1 - y0) * scaleY_;
    return std::fabs(wide - (u1 - u0) * float(texture.pixelsWide())) > 0.5f ||
           std::fabs(high - (v1 - v0) * float(texture.pixelsHigh())) > 0.5f;
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (texture && !texture->surface()) return;
    if (!software_ || !leaveOutHidden_ || !inFrame_) {
        drawNow(texture, vertices, indices, blend);
        return;
    }
    recorded_.record(texture, vertices, indices, blend, mapping());
}

void SdlRenderer::draw(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) {
    drawNow(texture, vertices, indices, blend);
}

// The draw once within each piece, by the output's clip rectangle.
void SdlRenderer::drawPieces(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendMode blend,
                             std::span<const PixelRect> pieces) {
    flush();
    for (size_t p = 0; p < pieces.size(); ++p) {
        const SDL_Rect clip{pieces[p].x0, pieces[p].y0, pieces[p].x1 - pieces[p].x0,
                            pieces[p].y1 - pieces[p].y0};
        SDL_RenderSetClipRect(renderer_, &clip);
        // Each piece after the first draws what the first prepared.
        samePictureAgain_ = p > 0;
        drawNow(texture, vertices, indices, blend);
        flush();
    }
    samePictureAgain_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// What only the software rasteriser needs. True when the draw is done (or
// nothing of it shows); otherwise `vertices` and `indices` may now name
// `clipped` or the splitter's triangles, which are what to batch.
bool SdlRenderer::drawnInSoftware(const Texture& texture, bool copied, BlendMode blend,
                                  std::span<const Vertex>& vertices, std::span<const int>& indices,
                                  Vertex (&clipped)[4]) {
    // SDL turns a whole picture far faster than it rasterises its triangles.
    TurnedPicture turned;
    if (!copied && indices.size() == 6 &&
        turnedPicture(vertices, scaleX_, scaleY_, designH_, texture.pixelsWide(),
                      texture.pixelsHigh(), turned)) {
        drawTurned(&texture, turned, vertices[0].color, blend);
        return true;
    }
    if (copied && vertices.size() == 4) {
        if (needsClipping(vertices, texture)) {
            std::copy(vertices.begin(), vertices.end(), clipped);
            if (!clipRectangle(clipped, Rect(0, 0, designW_, designH_))) return true;
            vertices = clipped;
        }
        return drawStretchedCopy(texture, vertices, blend);
    }
    if (!copied && splitter_.split(vertices, indices, scaleX_, scaleY_, texture.pixelsHigh())) {
        vertices = splitter_.vertices();
        indices = splitter_.indices();
    }
    return false;
}

void SdlRenderer::drawNow(const Texture* texture, std::span<const Vertex> vertices,
                          std::span<const int> indices, BlendMode blend) {
    // Blending a fully opaque picture gives what copying it gives, slower.
    if (blend == BlendMode::Normal && (!texture || texture->opaque()) && allOpaque(vertices))
        blend = BlendMode::None;
    // A quad SDL copies as a rectangle is never rasterised, however large.
    const bool copied = copiedAsRectangle(vertices, indices);
    Vertex clipped[4];
    if (texture && software_ &&
        drawnInSoftware(*texture, copied, blend, vertices, indices, clipped))
        return;
    const uint64_t textureId = texture ? texture->id() : 0;
    if (textureId != batchTextureId_ || blend != batchBlend_ ||
        batchVertices_ + int(vertices.size()) > kMaxBatchVertices) {
        flush();
        batchTextureId_ = textureId;
        batchBlend_ = blend;
        batchDevice_ = texture ? textures_.get(*texture, frame_) : nullptr;
        if (texture && !batchDevice_) {
            batchTextureId_ = 0;
            return;
        }
    }
    // SDL fills a plain rectangle with normal blending whatever was asked:
    // other blends keep to triangles.
    const bool fillBlendsWrongly =
        !texture && copied && (blend == BlendMode::Additive || blend == BlendMode::Multiply);
    if ((texture && anyRunsAcross(vertices, indices)) || fillBlendsWrongly) {
        for (int index : indices) {
            append(vertices[size_t(index)]);
            indices_.push_back(batchVertices_++);
        }
        return;
    }
    for (const Vertex& v : vertices)
        append(v);
    if (texture && software_ && copied && vertices.size() == 4)
        snapToWholePixels(batchVertices_, *texture);
    if (!texture && software_ && copied && vertices.size() == 4)
        snapFillToPixelCentres(batchVertices_);
    for (int index : indices)
        indices_.push_back(batchVertices_ + index);
    batchVertices_ += int(vertices.size());
}

// SDL copies a rectangle at whole pixels, its size cut down to whole pixels
// too: a picture drawn at its own size whose corners came out of float sums
// a hair apart (559.99997 wide) would be stretched, far more slowly, by one
// pixel. It is placed at its exact size from the first pixel it covers.
void SdlRenderer::snapToWholePixels(int firstVertex, const Texture& texture) {
    float* quad = scratch_.data() + size_t(firstVertex) * kFloatsPerVertex;
    auto snap = [&](int axis, int uvAxis, int texels) {
        float low = quad[axis], high = low, uvLow = quad[uvAxis], uvHigh = uvLow;
        for (int i = 1; i < 4; ++i) {
            const float* v = quad + i * kFloatsPerVertex;
            low = std::min(low, v[axis]), high = std::max(high, v[axis]);
            uvLow = std::min(uvLow, v[uvAxis]), uvHigh = std::max(uvHigh, v[uvAxis]);
        }
        const float size = (uvHigh - uvLow) * float(texels);
        const float whole = std::round(size);
        if (std::fabs(size - whole) > 1e-3f || std::fabs(high - low - whole) > 1e-2f) return;
        // The first pixel whose centre the picture covers, as a rasteriser
        // would start it.
        const float start = std::round(low);
        for (int i = 0; i < 4; ++i) {
            float& at = quad[i * kFloatsPerVertex + axis];
            at = at == low ? start : start + whole;
        }
    };
    snap(0, 3, texture.pixelsWide());
    snap(1, 4, texture.pixelsHigh());
}

// SDL fills a rectangle from its corners cut down to whole pixels, which
// would leave off the last row a rasteriser covers; rounded corners fill
// exactly the pixels whose centres lie inside.
void SdlRenderer::snapFillToPixelCentres(int firstVertex) {
    float* quad = scratch_.data() + size_t(firstVertex) * kFloatsPerVertex;
    for (int i = 0; i < 4; ++i) {
        quad[i * kFloatsPerVertex] = std::round(quad[i * kFloatsPerVertex]);
        quad[i * kFloatsPerVertex + 1] = std::round(quad[i * kFloatsPerVertex + 1]);
    }
}

void SdlRenderer::drawTurned(const Texture* texture, const TurnedPicture& picture, Color4B color,
                             BlendMode blend) {
    flush();
    SDL_Texture* device = textures_.get(*texture, frame_);
    if (!device) return;
    const SDL_Rect src{int(picture.srcX), int(picture.srcY), int(picture.srcW), int(picture.srcH)};
    if (src.w <= 0 || src.h <= 0) return;
    const SDL_FRect dst{picture.dstX, picture.dstY, picture.dstW, picture.dstH};
    const int flip =
        (picture.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (picture.mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(device, toSdl(blend));
    SDL_SetTextureColorMod(device, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(device, color.a);
    SDL_RenderCopyExF(renderer_, device, &src, &dst, picture.degrees, nullptr,
                      SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(device, 255, 255, 255);
    SDL_SetTextureAlphaMod(device, 255);
}

// Where SDL would copy the quad from and to as a rectangle; a stretched one
// that fits on the output, or a tinted one, is drawn from a copy prepared at
// its size and tint.
bool SdlRenderer::drawStretchedCopy(const Texture& texture, std::span<const Vertex> quad,
                                    BlendMode blend) {
    // The corners SDL takes: on screen top-left (least x, least y) and
    // bottom-right, computed as SDL computes them.
    const Vertex* a = &quad[0];
    const Vertex* b = &quad[0];
    for (const Vertex& v : quad) {
        if (v.position.x <= a->position.x && v.position.y >= a->position.y) a = &v;
        if (v.position.x >= b->position.x && v.position.y <= b->position.y) b = &v;
    }
    const float ax = a->position.x * scaleX_, ay = (designH_ - a->position.y) * scaleY_;
    const float bx = b->position.x * scaleX_, by = (designH_ - b->position.y) * scaleY_;
    const int texW = texture.pixelsWide(), texH = texture.pixelsHigh();
    StretchedCopies::Key key{texture.id(), texture.generation()};
    key.srcX = int(a->u * float(texW));
    key.srcY = int(a->v * float(texH));
    key.srcW = int(b->u * float(texW) - float(key.srcX));
    key.srcH = int(b->v * float(texH) - float(key.srcY));
    // Edges on the pixels whose centres the picture covers.
    const int left = int(std::lround(ax)), top = int(std::lround(ay));
    const SDL_Rect dst{left, top, int(std::lround(bx)) - left, int(std::lround(by)) - top};
    key.dstW = dst.w;
    key.dstH = dst.h;
    if (key.srcW <= 0 || key.srcH <= 0 || dst.w <= 0 || dst.h <= 0) return false;
    const Color4B c = quad[0].color;
    // A tint is multiplied in only where plain blending or copying follows.
    if (blend == BlendMode::Normal || blend == BlendMode::None) {
        key.r = c.r, key.g = c.g, key.b = c.b, key.a = c.a;
    }
    const bool sameSize = key.srcW == dst.w && key.srcH == dst.h;
    if (sameSize && !key.tinted()) return false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // SDL cuts a copy at its own size to the output exactly.
    if (!sameSize && (dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW || dst.y + dst.h > outH))
        return false;
    if (!stretched_) stretched_ = std::make_unique<StretchedCopies>(renderer_);
    // Whatever was batched goes to SDL first: it may use the scratch texture.
    flush();
    float u = 1, v = 1;
    SDL_Texture* copy = nullptr;
    if (samePictureAgain_ && lastPrepared_.key == key) {
        copy = lastPrepared_.texture;
        u = lastPrepared_.u, v = lastPrepared_.v;
    } else {
        copy = stretched_->copy(texture, key, frame_, smooth_);
        if (!copy) copy = stretched_->stretchOnce(texture, key, smooth_, u, v);
        lastPrepared_ = {key, copy, u, v};
    }
    if (!copy) return false;
    batchTextureId_ = ~uint64_t(0);  // no image of the cache: the next draw flushes
    batchDevice_ = copy;
    batchBlend_ = blend;
    const SDL_Color color =
        key.tinted() ? SDL_Color{255, 255, 255, 255} : SDL_Color{c.r, c.g, c.b, c.a};
    const float x0 = float(dst.x), y0 = float(dst.y);
    const float x1 = float(dst.x + dst.w), y1 = float(dst.y + dst.h);
    // Top-left, top-right, bottom-right, bottom-left; split along the
    // diagonal SDL copies as a rectangle.
    const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, u, 0}, {x1, y1, u, v}, {x0, y1, 0, v}};
    for (const auto& corner : corners) {
        const size_t first = scratch_.size();
        scratch_.resize(first + kFloatsPerVertex);
        float* out = scratch_.data() + first;
        out[0] = corner[0];
        out[1] = corner[1];
        std::memcpy(&out[2], &color, sizeof color);
        out[3] = corner[2];
        out[4] = corner[3];
    }
    for (int index : {0, 1, 2, 2, 3, 0})
        indices_.push_back(batchVertices_ + index);
    batchVertices_ += 4;
    return true;
}

void SdlRenderer::append(const Vertex& v) {
    const size_t first = scratch_.size();
    scratch_.resize(first + kFloatsPerVertex);
    float* out = scratch_.data() + first;
    out[0] = v.position.x * scaleX_;
    out[1] = (designH_ - v.position.y) * scaleY_;
    const SDL_Color color{v.color.r, v.color.g, v.color.b, v.color.a};
    std::memcpy(&out[2], &color, sizeof color);
    out[3] = v.u;
    out[4] = v.v;
}

void SdlRenderer::flush() {
    if (batchVertices_ > 0) {
        const float* base = scratch_.data();
        const int stride = kFloatsPerVertex * int(sizeof(float));
        if (batchDevice_) {
            SDL_SetTextureBlendMode(batchDevice_, toSdl(batchBlend_));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, toSdl(batchBlend_));
        }
        SDL_RenderGeometryRaw(renderer_, batchDevice_, base, stride,
                              reinterpret_cast<const SDL_Color*>(base + 2), stride,
                              batchDevice_ ? base + 3 : nullptr, stride, batchVertices_,
                              indices_.data(), int(indices_.size()), int(sizeof(int)));
    }
    scratch_.clear();
    indices_.clear();
    batchVertices_ = 0;
    batchTextureId_ = 0;
    batchDevice_ = nullptr;
}

void SdlRenderer::dropEndedTextures() {
    std::vector<uint64_t> ended;
    {
        std::lock_guard lock(endedMutex_);
        ended.swap(ended_);
    }
    for (uint64_t id : ended) {
        if (stretched_) stretched_->forgetTexture(id);
        textures_.forget(id);
    }
}

void SdlRenderer::forgetUnusedTextures() {
    dropEndedTextures();
    if (stretched_) stretched_->forgetUnused(frame_);
    textures_.forgetUnused(frame_);
}

void SdlRenderer::endFrame() {
    // Back to front as recorded, less what later draws hide.
    lastHidden_ = recorded_.replay(mapping(), *this);
    flush();
    if (surface_) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
    inFrame_ = false;
    forgetUnusedTextures();
}

bool SdlRenderer::savePng(const std::string& file) const {
    if (!surface_) {
        logTagged(LogLevel::Error, "render", "Cannot save \"%s\": not an offscreen renderer",
                  file.c_str());
        return false;
    }
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        logTagged(LogLevel::Error, "render", "Cannot save \"%s\": %s", file.c_str(),
                  IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
