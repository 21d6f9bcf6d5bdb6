#include "platform/desktop/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/application_start.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/render/sdl_renderer.h"
#include "game/app/design_space.h"
#include "platform/automation/options.h"
#include "platform/automation/stand_in_host.h"
#include "platform/desktop/window_dialogs.h"
#include "platform/sdl_shared/banner_renderer.h"
#include "platform/sdl_shared/sdl_input.h"
#include "platform/start/game_start.h"

namespace desktop {

using automation::HostConfig;
using automation::Options;
using automation::PixelSize;
using automation::StandInHost;
using sdl_shared::BannerRenderer;
using sdl_shared::SdlInput;

namespace {

constexpr PixelSize kDefaultWindow{576, 768};
// A dialog or a stall does not make the game jump ahead.
constexpr double kLongestFrame = 0.25;
// While minimised nothing runs: wake up this often to look for events.
constexpr int kIdleWaitMs = 100;

void requestSurface(const eng::Application::SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

// The frame loop and the window's events, for one run.
class WindowedGame {
public:
    WindowedGame(SDL_Window* window, eng::Application* app) : window_(window), app_(app) {}

    void run() {
        eng::Director* director = eng::Director::getInstance();
        Uint64 last = SDL_GetPerformanceCounter();
        while (!quit_ && !director->isEndRequested()) {
            pollEvents(*director);
            const Uint64 start = SDL_GetPerformanceCounter();
            const double dt = std::min(double(start - last) / double(SDL_GetPerformanceFrequency()),
                                       kLongestFrame);
            last = start;
            director->mainLoop(float(dt));
            const double rest = director->getAnimationInterval() - secondsSince(start);
            if (rest > 0) SDL_Delay(Uint32(rest * 1000));
        }
    }

private:
    void pollEvents(eng::Director& director) {
        SDL_Event event;
        bool got = minimised_ ? SDL_WaitEventTimeout(&event, kIdleWaitMs) : SDL_PollEvent(&event);
        while (got) {
            handle(event, director);
            got = SDL_PollEvent(&event);
        }
    }

    void handle(const SDL_Event& event, eng::Director& director) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                return;
            case SDL_APP_DIDENTERBACKGROUND:
                toBackground();
                return;
            case SDL_APP_WILLENTERFOREGROUND:
                toForeground();
                return;
            case SDL_WINDOWEVENT:
                handleWindow(event.window, director);
                return;
            default:
                input_.handle(event, *director.getEventDispatcher());
        }
    }

    void handleWindow(const SDL_WindowEvent& w, eng::Director& director) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Exact fit: touches map onto the design space through the new size.
                if (eng::View* view = director.getOpenGLView()) {
                    view->setFrameSize(eng::Size(float(w.data1), float(w.data2)));
                }
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                toBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                toForeground();
                break;
            default:
                break;
        }
    }

    void toBackground() {
        if (minimised_) return;
        minimised_ = true;
        eng::logTagged(eng::LogLevel::Info, "window", "The window is minimised: pausing");
        app_->applicationDidEnterBackground();
    }

    void toForeground() {
        if (!minimised_) return;
        minimised_ = false;
        eng::logTagged(eng::LogLevel::Info, "window", "The window is back: resuming");
        app_->applicationWillEnterForeground();
    }

    SDL_Window* window_;
    eng::Application* app_;
    SdlInput input_{window_};
    bool minimised_ = false;
    bool quit_ = false;
};

// SDL falls back on drivers that draw nowhere when no display answers.
bool showsWindows(const char* driver) {
    if (!driver) return false;
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
}

void installSound() {
    if (std::unique_ptr<eng::AudioEngine> audio = eng::createSdlMixerAudio()) {
        eng::AudioEngine::install(std::move(audio));
    }
}

HostConfig hostConfig(const Options& o) {
    return {.bannerScale = o.bannerScale, .reward = o.rewardMode(true), .missing = o.hostMissing};
}

}  // namespace

std::optional<int> runWindowed(const Options& options) {
    // Fingers come as finger events only, and the mouse as mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "quorimbel: no window can be opened (%s): running headless\n",
                     SDL_GetError());
        SDL_Quit();
        return std::nullopt;
    }
    if (!showsWindows(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr, "quorimbel: no display to open a window on: running headless\n");
        SDL_Quit();
        return std::nullopt;
    }

    start::configureEngine(options);
    installSound();
    const PixelSize size = options.size.value_or(kDefaultWindow);
    SDL_Window* window = nullptr;
    std::unique_ptr<eng::SdlRenderer> renderer;
    std::optional<BannerRenderer> banner;
    std::optional<WindowDialogs> dialogs;
    std::optional<StandInHost> desktopHost;
    const eng::ApplicationStart started = start::startGame([&]() -> std::optional<eng::Size> {
        requestSurface(eng::Application::surfaceAttributes());
        window = SDL_CreateWindow("Quorimbel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, SDL_WINDOW_RESIZABLE);
        if (window)
            renderer.reset(eng::SdlRenderer::forWindow(window, kDesignWidth, kDesignHeight));
        if (!renderer) {
            std::fprintf(stderr, "quorimbel: cannot open the window: %s\n", SDL_GetError());
            return std::nullopt;
        }
        banner.emplace(*renderer, options.bannerScale);
        dialogs.emplace(window);
        desktopHost.emplace(hostConfig(options), *dialogs);
        host::setCurrentHost(&*desktopHost);
        eng::Director::getInstance()->setRenderer(&*banner);
        return eng::Size(float(size.width), float(size.height));
    });
    if (started == eng::ApplicationStart::NoApplication) {
        std::fprintf(stderr, "quorimbel: the native-start hook made no app object\n");
        SDL_Quit();
        return 1;
    }
    if (started == eng::ApplicationStart::NoSurface) {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    WindowedGame(window, eng::Application::getInstance()).run();

    // Rewards still on their way are dropped with the dialogs, before the
    // director they would be handed to goes.
    host::setCurrentHost(nullptr);
    desktopHost.reset();
    dialogs.reset();
    eng::Director::getInstance()->setRenderer(nullptr);
    eng::Director::reset();
    banner.reset();
    renderer.reset();
    SDL_DestroyWindow(window);
    eng::AudioEngine::install(nullptr);
    SDL_Quit();
    return 0;
}

}  // namespace desktop
