// A renderer's device copy of an image goes with the image. SDL's textures
// belong to the thread that draws: an image released on another thread
// leaves its copy until the drawing thread's next frame ends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/base/autorelease_pool.h"
#include "engine/render/sdl_renderer.h"
#include "engine/textures/texture.h"

namespace eng {
namespace {

Texture* drawnOnce(SdlRenderer& renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    Texture* picture = Texture::createFromSurface(s, "square");
    picture->retain();
    AutoreleasePool::instance().drain();
    renderer.beginFrame({0, 0, 0, 255});
    renderer.drawQuad(picture, Rect(0, 0, 8, 8), Rect(0, 0, 1, 1), AffineTransform::identity(),
                      {255, 255, 255, 255});
    renderer.endFrame();
    return picture;
}

TEST(TextureEndings, ACopyGoesAtOnceOnTheDrawingThreadAndAtTheFramesEndFromAnother) {
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::offscreen(16, 16, 16, 16));
    ASSERT_TRUE(renderer);

    drawnOnce(*renderer)->release();
    EXPECT_EQ(renderer->keptTextureCount(), 0u) << "between frames, on the drawing thread";

    Texture* picture = drawnOnce(*renderer);
    ASSERT_EQ(renderer->keptTextureCount(), 1u);
    std::thread([picture] { picture->release(); }).join();
    EXPECT_EQ(renderer->keptTextureCount(), 1u) << "not touched from the other thread";
    renderer->beginFrame({0, 0, 0, 255});
    renderer->endFrame();
    EXPECT_EQ(renderer->keptTextureCount(), 0u) << "gone once the drawing thread's frame ended";
}

}  // namespace
}  // namespace eng
