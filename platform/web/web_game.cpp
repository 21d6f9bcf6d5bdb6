#include "platform/web/web_game.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/scene_key.h"
#include "engine/director/view.h"
#include "engine/render/sdl_renderer.h"
#include "platform/sdl_shared/scene_names.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_availability.h"

namespace web {

namespace {

constexpr const char* kTag = "web";
// A hidden tab or a stall does not make the game jump ahead.
constexpr double kLongestFrame = 0.25;

}  // namespace

WebGame::WebGame(SDL_Window* window, std::unique_ptr<eng::SdlRenderer> renderer,
                 eng::Application* app)
    : window_(window),
      renderer_(std::move(renderer)),
      banner_(*renderer_, pageBannerScale()),
      app_(app),
      last_(emscripten_get_now()) {
    host::setCurrentHost(&host_);
    eng::Director::getInstance()->setRenderer(&banner_);
}

WebGame::~WebGame() {
    host::setCurrentHost(nullptr);
    eng::Director::getInstance()->setRenderer(nullptr);
}

void WebGame::frame() {
    eng::Director* director = eng::Director::getInstance();
    // The game's work counts its input too: a touch or a key may build the
    // next screen there and then.
    const double began = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    if (hidden_) return;

    const double start = emscripten_get_now();
    const double dt = std::min((start - last_) / 1000.0, kLongestFrame);
    last_ = start;
    director->mainLoop(float(dt));
    const double work = emscripten_get_now() - began;
    // The page keeps the figures for whoever measures it.
    EM_ASM(
        {
            if (Module.page) Module.page.frameDone($0);
        },
        work);
    if (firstFrame_) {
        firstFrame_ = false;
        eng::logTagged(eng::LogLevel::Info, kTag, "First frame drawn");
    }
    reportScene();
    language_.update();

    if (director->isEndRequested()) {
        eng::logTagged(eng::LogLevel::Info, kTag, "The game has ended");
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.page) Module.page.gameEnded();
        });
    }
}

void WebGame::handle(const SDL_Event& event) {
    eng::Director& director = *eng::Director::getInstance();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Exact fit: touches map onto the design space through the new size.
        if (eng::View* view = director.getOpenGLView()) {
            view->setFrameSize(eng::Size(float(event.window.data1), float(event.window.data2)));
        }
        return;
    }
    if (event.type == SDL_QUIT) return;  // the page closing: nothing to end
    input_.handle(event, *director.getEventDispatcher());
}

void WebGame::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        eng::logTagged(eng::LogLevel::Info, kTag, "The tab is hidden: pausing");
        app_->applicationDidEnterBackground();
    } else {
        eng::logTagged(eng::LogLevel::Info, kTag, "The tab is back: resuming");
        last_ = emscripten_get_now();
        app_->applicationWillEnterForeground();
    }
}

void WebGame::reportScene() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    const std::string name = sdl_shared::sceneClassName(running);
    if (name == scene_) return;
    scene_ = name;
    pageSceneStarted(eng::sceneKey(running));
    eng::logTagged(eng::LogLevel::Info, kTag, "Scene: %s", name.c_str());
}

}  // namespace web
