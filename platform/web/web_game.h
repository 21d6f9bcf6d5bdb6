#pragma once
// The game in the page: one frame per repaint, driven by the browser. It
// outlives main(), so it lives on the heap.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl_shared/banner_renderer.h"
#include "platform/sdl_shared/sdl_input.h"
#include "platform/web/page_language.h"
#include "platform/web/web_host.h"

namespace eng {
class Application;
class SdlRenderer;
}  // namespace eng

namespace web {

class WebGame {
public:
    WebGame(SDL_Window* window, std::unique_ptr<eng::SdlRenderer> renderer, eng::Application* app);
    ~WebGame();

    void frame();
    // The tab hidden or shown again; the phone turned sideways (the page
    // asks to turn it upright) or back. Either one rests the game: no
    // frames, no sound, and its clock stands still.
    void setHidden(bool hidden);
    void setSideways(bool sideways);

private:
    void handle(const SDL_Event& event);
    void reportScene();
    void rest(bool resting);

    SDL_Window* window_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    sdl_shared::BannerRenderer banner_;
    eng::Application* app_;
    WebHost host_;
    sdl_shared::SdlInput input_{window_};
    PageLanguage language_;
    double last_ = 0;
    bool hidden_ = false;
    bool sideways_ = false;
    bool resting_ = false;
    bool firstFrame_ = true;
    std::string scene_;
};

}  // namespace web
