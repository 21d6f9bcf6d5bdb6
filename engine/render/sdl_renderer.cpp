#include "engine/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/rectangle_quad.h"
#include "engine/textures/texture.h"

namespace eng {

namespace {

constexpr int kFloatsPerVertex = 5;
constexpr int kMaxBatchVertices = 1 << 15;
// Device copies of images not drawn for this many frames are dropped.
constexpr uint64_t kForgetAfterFrames = 600;

// SDL's software renderer turns two triangles that form an axis-aligned
// rectangle into a plain blit, reading the image's orientation from the
// corners alone; a quarter turn then comes out as a mirror instead. Such a
// triangle (one whose image axes lie across the screen axes) is therefore
// sent with vertices of its own, which SDL rasterises as triangles.
bool textureRunsAcross(const Vertex& p0, const Vertex& p1, const Vertex& p2) {
    const float ex1 = p1.position.x - p0.position.x, ey1 = p1.position.y - p0.position.y;
    const float ex2 = p2.position.x - p0.position.x, ey2 = p2.position.y - p0.position.y;
    const float det = ex1 * ey2 - ex2 * ey1;
    if (det == 0.f) return false;
    const float tu1 = p1.u - p0.u, tv1 = p1.v - p0.v;
    const float tu2 = p2.u - p0.u, tv2 = p2.v - p0.v;
    // uv = M * xy; only the magnitudes of M's terms matter here.
    const float dudx = tu1 * ey2 - tu2 * ey1, dudy = tu2 * ex1 - tu1 * ex2;
    const float dvdx = tv1 * ey2 - tv2 * ey1, dvdy = tv2 * ex1 - tv1 * ex2;
    return std::fabs(dudy) + std::fabs(dvdx) > std::fabs(dudx) + std::fabs(dvdy);
}

bool anyRunsAcross(std::span<const Vertex> vertices, std::span<const int> indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (textureRunsAcross(vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                              vertices[size_t(indices[i + 2])]))
            return true;
    }
    return false;
}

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
    auto* renderer = new SdlRenderer();
    renderer->renderer_ = sdl;
    renderer->designW_ = designWidth;
    renderer->designH_ = designHeight;
    renderer->smooth_ = true;
    SDL_RendererInfo info;
    renderer->software_ =
        SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return renderer;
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
    auto* renderer = new SdlRenderer();
    renderer->renderer_ = sdl;
    renderer->surface_ = surface;
    renderer->designW_ = designWidth;
    renderer->designH_ = designHeight;
    renderer->software_ = true;
    return renderer;
}

SdlRenderer::~SdlRenderer() {
    for (auto& entry : textures_)
        SDL_DestroyTexture(entry.second.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(Color4B clear) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scaleX_ = designW_ > 0 ? float(w) / designW_ : 1.f;
    scaleY_ = designH_ > 0 ? float(h) / designH_ : 1.f;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::deviceTexture(const Texture* texture) {
    Cached& cached = textures_[texture->id()];
    cached.lastFrame = frame_;
    // Null when the upload failed before: not retried (nor logged) every frame.
    if (cached.generation == texture->generation()) return cached.texture;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = SDL_CreateTextureFromSurface(renderer_, texture->surface());
    cached.generation = texture->generation();
    if (!cached.texture) {
        logTagged(LogLevel::Error, "render", "Cannot upload image \"%s\": %s",
                  texture->name().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(cached.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return cached.texture;
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (texture && !texture->surface()) return;
    // Blending a fully opaque picture gives what copying it gives, slower.
    if (blend == BlendMode::Normal && (!texture || texture->opaque()) && allOpaque(vertices))
        blend = BlendMode::None;
    // A quad SDL copies as a rectangle is never rasterised, however large.
    const bool copied = copiesAsRectangle(vertices, indices) && !anyRunsAcross(vertices, indices);
    if (texture && software_ && !copied &&
        splitter_.split(vertices, indices, scaleX_, scaleY_, texture->pixelsHigh())) {
        vertices = splitter_.vertices();
        indices = splitter_.indices();
    }
    const uint64_t textureId = texture ? texture->id() : 0;
    if (textureId != batchTextureId_ || blend != batchBlend_ ||
        batchVertices_ + int(vertices.size()) > kMaxBatchVertices) {
        flush();
        batchTextureId_ = textureId;
        batchBlend_ = blend;
        batchDevice_ = texture ? deviceTexture(texture) : nullptr;
        if (texture && !batchDevice_) {
            batchTextureId_ = 0;
            return;
        }
    }
    if (texture && anyRunsAcross(vertices, indices)) {
        for (int index : indices) {
            append(vertices[size_t(index)]);
            indices_.push_back(batchVertices_++);
        }
        return;
    }
    for (const Vertex& v : vertices)
        append(v);
    for (int index : indices)
        indices_.push_back(batchVertices_ + index);
    batchVertices_ += int(vertices.size());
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

void SdlRenderer::forgetUnusedTextures() {
    if (frame_ % kForgetAfterFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastFrame + kForgetAfterFrames < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::endFrame() {
    flush();
    if (surface_) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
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
