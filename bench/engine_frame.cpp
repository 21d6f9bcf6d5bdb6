// Frame costs of the engine: software rendering of 10,000 sprites against a
// bare SDL loop drawing the very same quads as fast as SDL draws them
// (rectangle copies for upright sprites, rotated copies for turned ones),
// traversal alone, and child lookup by tag on a crowded layer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/render/rectangle_quad.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"

namespace {

using namespace eng;

constexpr int kSprites = 10000;
// The view, the render targets and the area the sprites are spread over all share this size, so
// the engine and the bare loop fill the same 768 x 1024 pixels.
constexpr int kWidth = 768, kHeight = 1024;

// A 32 x 32 image with a soft alpha edge, like the game's bubbles.
Texture* makeBubbleTexture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y) {
        // Rows are reached through the pitch, which is in bytes, because SDL may pad a row beyond
        // its 32 * 4 bytes of pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 32; ++x) {
            const int dx = x - 16, dy = y - 16;
            // Alpha falls with the squared distance from the centre: 255 at dx = dy = 0, 255 - 63
            // = 192 at dx = 8, dy = 0, and 0 at dx = -16, dy = 0. The corner (-16, -16) comes to
            // -255, which the cast to Uint8 would wrap to 1 without the clamp.
            const int alpha = std::max(0, 255 - (dx * dx + dy * dy) * 255 / 256);
            row[x] = SDL_MapRGBA(s->format, 120, 200, 255, Uint8(alpha));
        }
    }
    return Texture::createFromSurface(s, "bubble");
}

// 10,000 sprites spread over the screen, varied in scale; a quarter turned.
struct SpriteScene {
    SpriteScene() {
        Director::reset();
        Director* director = Director::getInstance();
        View* view = View::create("bench", Size(kWidth, kHeight));
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
        texture = makeBubbleTexture();
        // A reference of its own, as for the scene below: both are used long after the pool is
        // drained, and the destructor gives them back.
        texture->retain();
        scene = Scene::create();
        scene->retain();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        // The fixed seed lays out the same sprites for each benchmark in a run, so their times can
        // be compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), scale(0.5f, 1.5f),
            angle(0, 360);
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::create();
            sprite->setDisplayFrame(texture);
            sprite->setPosition(Vec2(x(random), y(random)));
            sprite->setScale(scale(random));
            // Every fourth sprite, 2,500 in all, takes the slower rotated path; the rest stay
            // upright.
            if (i % 4 == 0) sprite->setRotation(angle(random));
            // Z orders 0, 1, 2 are dealt in turn, so the order of adding is not the order of
            // drawing and the layer has real sorting to do.
            layer->addChild(sprite, i % 3);
        }
        director->runWithScene(scene);
        AutoreleasePool::instance().drain();
    }
    ~SpriteScene() {
        scene->release();
        texture->release();
        Director::reset();
    }
    Scene* scene = nullptr;
    Texture* texture = nullptr;
};

// Records what the engine draws, to replay it through bare SDL calls.
class Recorder : public Renderer {
public:
    void beginFrame(Color4B) override { vertices.clear(); }
    // Only the corners are kept, in drawing order. The texture can be dropped because all sprites
    // share one, and the indices because each quad arrives as four vertices in a row.
    void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int>,
                       BlendMode) override {
        vertices.insert(vertices.end(), v.begin(), v.end());
    }
    void endFrame() override {}
    std::vector<Vertex> vertices;  // four per quad
};

// Each quad as the plain SDL call that draws it fastest.
struct PlainQuad {
    bool upright = false;
    SDL_Rect src{};
    SDL_FRect dst{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Visits the scene once with a Recorder and turns each group of four vertices into one SDL call.
// The sprites never move, so one recording serves every frame of the bare loop.
std::vector<PlainQuad> plainQuads(SpriteScene& world) {
    Recorder recorder;
    recorder.beginFrame({});
    world.scene->visit(recorder, AffineTransform::identity());
    const int w = world.texture->pixelsWide(), h = world.texture->pixelsHigh();
    std::vector<PlainQuad> out;
    for (size_t i = 0; i + 4 <= recorder.vertices.size(); i += 4) {
        const std::span<const Vertex> quad(recorder.vertices.data() + i, 4);
        TurnedPicture picture;
        // A quad that turnedPicture cannot express is left out, so the result may hold fewer
        // entries than the scene has sprites.
        if (!turnedPicture(quad, 1, 1, kHeight, w, h, picture)) continue;
        PlainQuad q;
        q.src = {int(picture.srcX), int(picture.srcY), int(picture.srcW), int(picture.srcH)};
        q.dst = {picture.dstX, picture.dstY, picture.dstW, picture.dstH};
        q.degrees = picture.degrees;
        // Upright means corners 0 and 3 share an x and corners 0 and 1 share a y. The comparison
        // is exact: a quad off by the least bit goes to the rotated copy, which costs more time
        // but still draws it.
        q.upright =
            quad[0].position.x == quad[3].position.x && quad[0].position.y == quad[1].position.y;
        // Or-ing the two flags gives an int, hence the cast; a quad mirrored both ways carries
        // both flags.
        q.flip = SDL_RendererFlip((picture.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                  (picture.mirrorY ? SDL_FLIP_VERTICAL : 0));
        out.push_back(q);
    }
    return out;
}

// Calls visit directly instead of the director's loop, so timers, actions and the pool stay out of
// the measured time.
void engineFrame(SdlRenderer& renderer, Scene* scene) {
    renderer.beginFrame(Color4B{0, 0, 0, 255});
    scene->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}

// Owns a software renderer that draws into its own surface. The image is copied into an SDL
// texture at construction, so frame() touches nothing of the engine's.
struct BareLoop {
    explicit BareLoop(const Texture* image) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        texture = SDL_CreateTextureFromSurface(renderer, image->surface());
        // Blending is what makes the soft alpha edge cost as much here as in a real frame; plain
        // copies would be cheaper and skew the comparison.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~BareLoop() {
        // The order matters: destroying a renderer also frees its textures, so the texture goes
        // first, and the surface goes last because the renderer draws into it.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void frame(const std::vector<PlainQuad>& quads) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const PlainQuad& q : quads) {
            // SDL_RenderCopyF cannot mirror, so a flipped quad needs the Ex call even when it is
            // upright.
            if (q.upright && q.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, texture, &q.src, &q.dst);
            } else {
                // A null centre makes SDL turn the picture about the middle of dst.
                SDL_RenderCopyExF(renderer, texture, &q.src, &q.dst, q.degrees, nullptr, q.flip);
            }
        }
        // SDL may queue draw calls; flushing makes it carry them out before frame() returns, so
        // their cost falls inside the timing.
        SDL_RenderFlush(renderer);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

void BM_SoftwareRender10kSprites_Engine(benchmark::State& state) {
    SpriteScene world;
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::offscreen(kWidth, kHeight, kWidth, kHeight));
    for (auto _ : state)
        engineFrame(*renderer, world.scene);
    // Reports throughput in sprites: 100 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareRender10kSprites_Engine)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SoftwareRender10kSprites_BareSdl(benchmark::State& state) {
    SpriteScene world;
    // Recorded before the loop, so converting the quads is not part of the bare time.
    const std::vector<PlainQuad> quads = plainQuads(world);
    BareLoop bare(world.texture);
    for (auto _ : state)
        bare.frame(quads);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareRender10kSprites_BareSdl)->Unit(benchmark::kMillisecond)->MinTime(3);

// Both, frame by frame in turn, so they share the machine's state; the
// counter `ratio` is engine time over bare time (target: at most 1.1).
void BM_SoftwareRender10kSprites_SideBySide(benchmark::State& state) {
    SpriteScene world;
    const std::vector<PlainQuad> quads = plainQuads(world);
    BareLoop bare(world.texture);
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::offscreen(kWidth, kHeight, kWidth, kHeight));
    using Clock = std::chrono::steady_clock;
    // The benchmark's own time covers both frames of an iteration, so each side is summed apart.
    // t1 ends one span and starts the other, leaving no gap between them.
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engineFrame(*renderer, world.scene);
        const auto t1 = Clock::now();
        bare.frame(quads);
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    // With 11 ms for the engine and 10 ms for the bare loop this gives 1.1. The guard avoids
    // dividing by zero when no bare time was summed.
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}
BENCHMARK(BM_SoftwareRender10kSprites_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(3);

// What the engine adds before any pixel: transforms, ordering, quads.
void BM_Visit10kSprites_NullRenderer(benchmark::State& state) {
    SpriteScene world;
    NullRenderer renderer;
    for (auto _ : state)
        world.scene->visit(renderer, AffineTransform::identity());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Visit10kSprites_NullRenderer)->Unit(benchmark::kMicrosecond);

struct CrowdedLayer {
    CrowdedLayer() {
        Director::reset();
        layer = Layer::create();
        layer->retain();
        for (int i = 0; i < kSprites; ++i) {
            Node* child = Node::create();
            // Child i gets tag i, so children[t] is the node that started with tag t; the retag
            // benchmark relies on this.
            layer->addChild(child, 0, i);
            // Plain pointers without references of their own: they hold only as long as the layer
            // keeps its children.
            children.push_back(child);
        }
        AutoreleasePool::instance().drain();
        std::mt19937 random(3);
        std::uniform_int_distribution<int> tag(0, kSprites - 1);
        // Tags are drawn ahead, so the timed loop pays for no random numbers. All lie in 0 to
        // 9999, so each one names a child at first; repeats are possible.
        for (int& t : tags)
            t = tag(random);
    }
    ~CrowdedLayer() {
        layer->release();
        Director::reset();
    }
    Layer* layer = nullptr;
    std::vector<Node*> children;
    int tags[1024];
};

void BM_GetChildByTag_10kChildren(benchmark::State& state) {
    CrowdedLayer crowd;
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the counter round the 1024 tags, which works because 1024 is a power of
        // two.
        benchmark::DoNotOptimize(crowd.layer->getChildByTag(crowd.tags[i++ & 1023]));
    }
}
BENCHMARK(BM_GetChildByTag_10kChildren);

// The worst case: every lookup follows a retag, so the index is rebuilt.
void BM_GetChildByTag_10kChildren_AfterEachRetag(benchmark::State& state) {
    CrowdedLayer crowd;
    size_t i = 0;
    for (auto _ : state) {
        Node* child = crowd.children[size_t(crowd.tags[i & 1023])];
        // Flips the tag between t and -t - 1: 5 becomes -6, then 5 again. The extra -1 lets 0
        // change too, and negative tags never clash with another child's. The lookup below asks
        // for the tag just flipped, so it misses after one flip and finds the child after the
        // next.
        child->setTag(-child->getTag() - 1);
        benchmark::DoNotOptimize(crowd.layer->getChildByTag(crowd.tags[i++ & 1023]));
    }
}
BENCHMARK(BM_GetChildByTag_10kChildren_AfterEachRetag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
