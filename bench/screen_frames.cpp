// Every screen at its busiest moment: the demo's walk through the game,
// stopped where it takes each of its shots, and the spa's shower. From there,
// frame after frame: the update, the engine's software draw into 768 x 1024,
// and beside it the anchor, the same picture drawn by plain SDL calls as fast
// as SDL draws it (rectangle copies for upright quads, rotated copies for
// turned ones, opaque pictures without blending, the geometry call only for
// other meshes).
//
// Counters per screen, in milliseconds: update, draw and frame (update +
// draw) as medians, frame_p99, anchor (median) and ratio, the median over the
// frames of the engine's draw time over the anchor's, drawn side by side.
//
// QUORIMBEL_SHOTS=DIR also saves the engine's picture of each moment there;
// QUORIMBEL_DRAW_HIDDEN=1 has the engine draw what is hidden too, to compare.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/demo_game.h"
#include "engine/director/director.h"
#include "engine/render/rectangle_quad.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/triangle_splitter.h"
#include "engine/testing/harness.h"
#include "engine/textures/texture.h"
#include "game/app/design_space.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/script_runner.h"
#include "platform/automation/transcript.h"
#include "platform/desktop/demo_script.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 768, kHeight = 1024;
constexpr int kFrames = 120;

// The demo up to each shot: the lines before it and the shot's name.
struct Moment {
    std::string name;
    std::string script;
};

// The demo has no shot of the shower: from the soap's moment, the soap step
// is finished, the first shower taken and the face half washed.
Moment showerMoment(const Moment& soap) {
    std::string script = soap.script;
    for (int i = 0; i < 70; ++i)
        script += "move " + std::to_string(384 + i % 2) + " 600\nframes 1\n";
    script += "expect log: opacity increase....\nup 385 600\nwait 1.6\n";
    script += "tap 416 130\nwait 1.1\ndown 630 512\n";
    for (int i = 0; i < 50; ++i)
        script += "move " + std::to_string(384 + i % 2) + " 600\nframes 1\n";
    script += "expect audio: effect shower.mp3 loop\nexpect log: intersects....\n";
    return {"10b_spa_shower", script};
}

std::vector<Moment> moments() {
    std::vector<Moment> out;
    std::istringstream in(desktop::demoScript());
    std::string line, sofar;
    while (std::getline(in, line)) {
        if (line.rfind("shot ", 0) == 0) {
            out.push_back({std::filesystem::path(line.substr(5)).stem().string(), sofar});
            if (out.back().name == "10_spa_soap") out.push_back(showerMoment(out.back()));
            continue;
        }
        if (line.rfind("dump ", 0) == 0) continue;  // would write files
        sofar += line + "\n";
    }
    return out;
}

// One draw call as the engine made it.
struct Call {
    const eng::Texture* texture = nullptr;
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
    eng::BlendMode blend = eng::BlendMode::Normal;
};

class Recorder : public eng::Renderer {
public:
    void beginFrame(eng::Color4B) override { calls.clear(); }
    void drawTriangles(const eng::Texture* texture, std::span<const eng::Vertex> v,
                       std::span<const int> i, eng::BlendMode blend) override {
        calls.push_back({texture, {v.begin(), v.end()}, {i.begin(), i.end()}, blend});
    }
    void endFrame() override {}
    std::vector<Call> calls;
};

SDL_BlendMode sdlBlend(eng::BlendMode blend) {
    switch (blend) {
        case eng::BlendMode::Normal:
            return SDL_BLENDMODE_BLEND;
        case eng::BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case eng::BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case eng::BlendMode::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// Plain SDL on a software renderer of its own.
class Anchor {
public:
    Anchor() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Anchor() {
        for (auto& entry : textures_)
            SDL_DestroyTexture(entry.second.texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Device copies made outside the timed part, as any program keeps them.
    void upload(const std::vector<Call>& calls) {
        for (const Call& call : calls) {
            if (!call.texture || !call.texture->surface()) continue;
            Device& d = textures_[call.texture->id()];
            if (d.texture && d.generation == call.texture->generation()) continue;
            if (d.texture) SDL_DestroyTexture(d.texture);
            d.texture = SDL_CreateTextureFromSurface(renderer_, call.texture->surface());
            SDL_SetTextureScaleMode(d.texture, SDL_ScaleModeNearest);
            d.generation = call.texture->generation();
            d.opaque = everyPixelOpaque(call.texture->surface());
        }
    }
    void frame(const std::vector<Call>& calls) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Call& call : calls) {
            SDL_Texture* texture = nullptr;
            if (call.texture) {
                if (!call.texture->surface()) continue;
                texture = textures_[call.texture->id()].texture;
            }
            const bool opaque = !call.texture || textures_[call.texture->id()].opaque;
            for (size_t q = 0; q + 6 <= call.indices.size(); q += 6)
                quad(texture, opaque, call, q);
        }
        SDL_RenderFlush(renderer_);
    }

private:
    struct Device {
        SDL_Texture* texture = nullptr;
        uint64_t generation = 0;
        bool opaque = false;
    };

    static bool everyPixelOpaque(const SDL_Surface* s) {
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              ptrdiff_t(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                if ((row[x] & s->format->Amask) != s->format->Amask) return false;
            }
        }
        return true;
    }

    float sx(float x) const { return x; }
    float sy(float y) const { return float(kHeight) - y; }

    void quad(SDL_Texture* texture, bool opaqueImage, const Call& call, size_t first) {
        const std::span<const int> six(call.indices.data() + first, 6);
        const eng::Vertex& v0 = call.vertices[size_t(six[0])];
        const bool opaque = opaqueImage && std::all_of(six.begin(), six.end(), [&](int i) {
                                return call.vertices[size_t(i)].color.a == 255;
                            });
        const SDL_BlendMode blend = call.blend == eng::BlendMode::Normal && opaque
                                        ? SDL_BLENDMODE_NONE
                                        : sdlBlend(call.blend);
        if (upright(call.vertices, six)) {
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
            float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
            for (int i : six) {
                const eng::Vertex& v = call.vertices[size_t(i)];
                if (v.position.x < minX) minX = v.position.x, uLeft = v.u;
                if (v.position.x > maxX) maxX = v.position.x, uRight = v.u;
                if (v.position.y > maxY) maxY = v.position.y, vTop = v.v;
                if (v.position.y < minY) minY = v.position.y, vBottom = v.v;
            }
            SDL_FRect dst{sx(minX), sy(maxY), maxX - minX, maxY - minY};
            if (!texture) {
                SDL_SetRenderDrawBlendMode(renderer_, blend);
                SDL_SetRenderDrawColor(renderer_, v0.color.r, v0.color.g, v0.color.b, v0.color.a);
                SDL_RenderFillRectF(renderer_, &dst);
                return;
            }
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            // At its own size: whole pixels, so SDL copies without stretching.
            auto whole = [](float& at, float& size, float texels) {
                const float n = std::round(texels);
                if (std::fabs(texels - n) > 1e-3f || std::fabs(size - n) > 1e-2f) return false;
                at = std::trunc(at);
                size = n;
                return true;
            };
            const bool wholeX = whole(dst.x, dst.w, std::fabs(uRight - uLeft) * float(w));
            const bool wholeY = whole(dst.y, dst.h, std::fabs(vBottom - vTop) * float(h));
            // Stretched: cut to the screen, or SDL stretches through a copy.
            if (!wholeX && (dst.x < 0 || dst.x + dst.w > kWidth)) {
                const float left = std::max(dst.x, 0.f);
                const float right = std::min(dst.x + dst.w, float(kWidth));
                if (left >= right) return;
                const float du = (uRight - uLeft) / dst.w;
                uLeft += du * (left - dst.x);
                uRight -= du * (dst.x + dst.w - right);
                dst.x = left;
                dst.w = right - left;
            }
            if (!wholeY && (dst.y < 0 || dst.y + dst.h > kHeight)) {
                const float top = std::max(dst.y, 0.f);
                const float bottom = std::min(dst.y + dst.h, float(kHeight));
                if (top >= bottom) return;
                const float dv = (vBottom - vTop) / dst.h;
                vTop += dv * (top - dst.y);
                vBottom -= dv * (dst.y + dst.h - bottom);
                dst.y = top;
                dst.h = bottom - top;
            }
            const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
            const float t0 = std::min(vTop, vBottom), t1 = std::max(vTop, vBottom);
            SDL_Rect src{int(u0 * float(w)), int(t0 * float(h)), 0, 0};
            src.w = int(u1 * float(w)) - src.x;
            src.h = int(t1 * float(h)) - src.y;
            if (src.w <= 0 || src.h <= 0) return;
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, v0.color.r, v0.color.g, v0.color.b);
            SDL_SetTextureAlphaMod(texture, v0.color.a);
            const int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) |
                             (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
            if (flip == 0) {
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            } else {
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                                  SDL_RendererFlip(flip));
            }
            return;
        }
        // A whole picture turned: SDL's rotated copy.
        eng::TurnedPicture turned;
        if (texture && call.vertices.size() == 4 && call.indices.size() == 6) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            if (eng::turnedPicture(call.vertices, 1, 1, float(kHeight), w, h, turned)) {
                const SDL_Rect src{int(turned.srcX), int(turned.srcY), int(turned.srcW),
                                   int(turned.srcH)};
                const SDL_FRect dst{turned.dstX, turned.dstY, turned.dstW, turned.dstH};
                const int flip = (turned.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                 (turned.mirrorY ? SDL_FLIP_VERTICAL : 0);
                SDL_SetTextureBlendMode(texture, blend);
                SDL_SetTextureColorMod(texture, v0.color.r, v0.color.g, v0.color.b);
                SDL_SetTextureAlphaMod(texture, v0.color.a);
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, turned.degrees, nullptr,
                                  SDL_RendererFlip(flip));
                return;
            }
        }
        // Anything else: triangles, cut up where SDL's rasteriser needs it.
        std::span<const eng::Vertex> vertices = call.vertices;
        std::span<const int> indices = six;
        if (texture) {
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h);
            if (splitter_.split(vertices, indices, 1, 1, h)) {
                vertices = splitter_.vertices();
                indices = splitter_.indices();
            }
        }
        geometry_.clear();
        for (int i : indices) {
            const eng::Vertex& v = vertices[size_t(i)];
            geometry_.push_back({{sx(v.position.x), sy(v.position.y)},
                                 {v.color.r, v.color.g, v.color.b, v.color.a},
                                 {v.u, v.v}});
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderGeometry(renderer_, texture, geometry_.data(), int(geometry_.size()), nullptr, 0);
    }

    // An axis-aligned quad whose image is upright or mirrored, not turned.
    static bool upright(const std::vector<eng::Vertex>& vertices, std::span<const int> six) {
        float xs[2], ys[2];
        int nx = 0, ny = 0;
        for (int i : six) {
            const eng::Vec2 p = vertices[size_t(i)].position;
            if (std::find(xs, xs + nx, p.x) == xs + nx) {
                if (nx == 2) return false;
                xs[nx++] = p.x;
            }
            if (std::find(ys, ys + ny, p.y) == ys + ny) {
                if (ny == 2) return false;
                ys[ny++] = p.y;
            }
        }
        if (nx != 2 || ny != 2) return false;
        // The image's u must change along x only, v along y only.
        for (int i : six) {
            for (int j : six) {
                const eng::Vertex &a = vertices[size_t(i)], &b = vertices[size_t(j)];
                if (a.position.x == b.position.x && a.u != b.u) return false;
                if (a.position.y == b.position.y && a.v != b.v) return false;
                if (!(a.color == b.color)) return false;
            }
        }
        return true;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<uint64_t, Device> textures_;
    eng::TriangleSplitter splitter_;
    std::vector<SDL_Vertex> geometry_;
};

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(std::ceil(p * double(v.size()))) - 1)];
}

struct Figures {
    double update = 0, draw = 0, frame = 0, frameP99 = 0, anchor = 0, ratio = 0;
    bool reached = false;
};

// The game keeps some state in globals, so every moment is reached by a
// fresh process.
Figures measure(const Moment& moment) {
    Figures out;
    DemoGame demo(moment.name);
    automation::HeadlessRunner& game = demo.game;
    automation::Transcript& transcript = demo.transcript;
    out.reached = game.launch() &&
                  automation::ScriptRunner(game, transcript, "demo").runText(moment.script) == 0;
    if (!out.reached) return out;
    std::unique_ptr<eng::SdlRenderer> engine(
        eng::SdlRenderer::offscreen(kWidth, kHeight, kDesignWidth, kDesignHeight));
    if (std::getenv("QUORIMBEL_DRAW_HIDDEN")) engine->setLeavesOutHidden(false);
    Anchor anchor;
    Recorder recorder;
    std::vector<double> update, draw, frame, plain;
    std::vector<double> ratios;
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = Clock::now();
        if (i > 0) game.harness().frame();  // the first draw shows the moment itself
        const auto t1 = Clock::now();
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        engine->beginFrame(eng::Color4B{0, 0, 0, 255});
        scene->visit(*engine, eng::AffineTransform::identity());
        engine->endFrame();
        const auto t2 = Clock::now();
        if (i == 0) {
            if (const char* dir = std::getenv("QUORIMBEL_SHOTS")) {
                std::filesystem::create_directories(dir);
                engine->savePng((std::filesystem::path(dir) / (moment.name + ".png")).string());
            }
        }
        recorder.beginFrame({});
        scene->visit(recorder, eng::AffineTransform::identity());
        anchor.upload(recorder.calls);
        const auto t3 = Clock::now();
        anchor.frame(recorder.calls);
        const auto t4 = Clock::now();
        update.push_back(seconds(t0, t1) * 1e3);
        draw.push_back(seconds(t1, t2) * 1e3);
        frame.push_back(seconds(t0, t2) * 1e3);
        plain.push_back(seconds(t3, t4) * 1e3);
        ratios.push_back(plain.back() > 0 ? draw.back() / plain.back() : 0);
    }
    out.update = percentile(update, 0.5);
    out.draw = percentile(draw, 0.5);
    out.frame = percentile(frame, 0.5);
    out.frameP99 = percentile(frame, 0.99);
    out.anchor = percentile(plain, 0.5);
    out.ratio = percentile(ratios, 0.5);
    return out;
}

void BM_Screen(benchmark::State& state, const Moment& moment) {
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const Figures figures = measure(moment);
            const bool sent = write(channel[1], &figures, sizeof figures) == sizeof figures;
            _exit(sent ? 0 : 1);
        }
        close(channel[1]);
        Figures figures;
        const bool received =
            child > 0 && read(channel[0], &figures, sizeof figures) == sizeof figures;
        close(channel[0]);
        if (child > 0) waitpid(child, nullptr, 0);
        if (!received || !figures.reached) {
            state.SkipWithError("the demo did not reach this moment");
            break;
        }
        state.counters["update"] = figures.update;
        state.counters["draw"] = figures.draw;
        state.counters["frame"] = figures.frame;
        state.counters["frame_p99"] = figures.frameP99;
        state.counters["anchor"] = figures.anchor;
        state.counters["ratio"] = figures.ratio;
    }
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Moment> all = moments();
    for (const Moment& moment : all) {
        benchmark::RegisterBenchmark(("BM_Screen/" + moment.name).c_str(), BM_Screen, moment)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
