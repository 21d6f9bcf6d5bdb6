#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/device_textures.h"
#include "engine/render/occlusion.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/rectangle_quad.h"
#include "engine/render/renderer.h"
#include "engine/render/stretched_copies.h"
#include "engine/render/triangle_splitter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

// Draws through SDL_Renderer with SDL_RenderGeometry. Design space is mapped
// onto the output size (exact fit), y flipped. Either on a window, or
// offscreen on a software surface that can be saved as PNG.
class SdlRenderer : public Renderer, private RecordedFrame::Painter {
public:
    // On a window's accelerated (or software) renderer.
    static SdlRenderer* forWindow(SDL_Window* window, float designWidth, float designHeight);
    // Offscreen, software, output of the given pixel size.
    static SdlRenderer* offscreen(int width, int height, float designWidth, float designHeight);
    ~SdlRenderer() override;

    void beginFrame(Color4B clear) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    void endFrame() override;

    // Offscreen only: writes the last frame as PNG; false (and a log line) on failure.
    bool savePng(const std::string& file) const;
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // On the software renderer, what later draws hide is left out (on by
    // default; the same picture either way).
    void setLeavesOutHidden(bool on) { leaveOutHidden_ = on; }
    // Of the last frame's draws: left out wholly, and drawn only in part.
    using HiddenDraws = RecordedFrame::HiddenDraws;
    HiddenDraws lastHiddenDraws() const { return lastHidden_; }
    // Device copies of images kept for later frames.
    size_t keptTextureCount() const { return textures_.size(); }

private:
    SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface, float designWidth, float designHeight,
                bool smooth, bool software);
    void drawNow(const Texture* texture, std::span<const Vertex> vertices,
                 std::span<const int> indices, BlendMode blend);
    bool drawnInSoftware(const Texture& texture, bool copied, BlendMode blend,
                         std::span<const Vertex>& vertices, std::span<const int>& indices,
                         Vertex (&clipped)[4]);
    // What the recorded frame hands back as it ends.
    void draw(const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices, BlendMode blend) override;
    void drawPieces(const Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices, BlendMode blend,
                    std::span<const PixelRect> pieces) override;
    OutputMapping mapping() const { return {scaleX_, scaleY_, designH_}; }
    bool needsClipping(std::span<const Vertex> quad, const Texture& texture) const;
    void snapToWholePixels(int firstVertex, const Texture& texture);
    void snapFillToPixelCentres(int firstVertex);
    void drawTurned(const Texture* texture, const TurnedPicture& picture, Color4B color,
                    BlendMode blend);
    bool drawStretchedCopy(const Texture& texture, std::span<const Vertex> quad, BlendMode blend);
    void flush();
    void append(const Vertex& v);
    void forgetUnusedTextures();
    void dropEndedTextures();
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    float designW_ = 768, designH_ = 1024;
    bool smooth_ = false;
    // SDL's software rasteriser needs large textured triangles cut up.
    bool software_ = false;
    DeviceTextures textures_;
    // Consecutive triangles with the same texture and blend mode go to SDL in
    // one call: x, y, colour bits, u, v per vertex.
    std::vector<float> scratch_;
    std::vector<int> indices_;
    uint64_t batchTextureId_ = 0;  // 0: plain colour
    SDL_Texture* batchDevice_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    int batchVertices_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    uint64_t frame_ = 0;
    TriangleSplitter splitter_;
    std::unique_ptr<StretchedCopies> stretched_;  // software only
    // Images destroyed since the last frame ended: their copies go after it.
    std::mutex endedMutex_;
    std::vector<uint64_t> ended_;
    int endings_ = 0;
    // Read and written only on the drawing thread (the one that made this
    // renderer): an image ending on another thread waits for the frame's end.
    std::thread::id drawingThread_ = std::this_thread::get_id();
    bool inFrame_ = false;
    // On the software renderer, the frame's draws wait for its end.
    bool leaveOutHidden_ = true;
    RecordedFrame recorded_;
    HiddenDraws lastHidden_;
    // The picture last prepared for a stretched or tinted draw, which a
    // draw repeated piece by piece uses again.
    struct Prepared {
        StretchedCopies::Key key;
        SDL_Texture* texture = nullptr;
        float u = 1, v = 1;
    };
    Prepared lastPrepared_;
    bool samePictureAgain_ = false;
};

}  // namespace eng
