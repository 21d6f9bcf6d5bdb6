// quorimbel in the browser: the page (page/index.html) loads this, with the
// first pack of assets under /assets (the others follow while the game
// plays) and the saved games mounted under /save.

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/audio_engine.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/audio/waiting_audio.h"
#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/application_start.h"
#include "engine/director/director.h"
#include "engine/director/language_code.h"
#include "engine/render/sdl_renderer.h"
#include "engine/store/after_flush.h"
#include "engine/store/key_value_store.h"
#include "engine/textures/asset_paths.h"
#include "game/app/design_space.h"
#include "platform/start/game_start.h"
#include "platform/web/console_log.h"
#include "platform/web/page_bridge.h"
#include "platform/web/software_drawing.h"
#include "platform/web/web_availability.h"
#include "platform/web/web_game.h"
#include "platform/web/web_image_decoding.h"
#include "platform/web/web_saves.h"
#ifdef QUORIMBEL_WEB_MONKEY
#include "platform/web/web_monkey.h"
#endif

namespace {

constexpr const char* kTag = "web";
constexpr const char* kAssets = "/assets";
constexpr const char* kSaveFolder = "/save";
constexpr const char* kCanvas = "#canvas";

void configureEngine() {
    // Before the texture cache exists: it keeps its memory by it.
    web::useBrowserImageDecoding();
    std::error_code ec;
    if (!std::filesystem::is_directory(kAssets, ec)) {
        eng::logTagged(eng::LogLevel::Warning, kTag,
                       "The game's data did not load: images and sounds will be missing");
    }
    static web::WebAvailability availability;
    eng::AssetAvailability::install(&availability);
    eng::AssetPaths::setSearchPaths({kAssets});
    eng::KeyValueStore::setFolder(kSaveFolder);
    eng::setStoreAfterFlush(web::saveWrittenKeys);
    // Before anything reads it: the store takes the saves the page read.
    web::savesTakeStored();
    eng::Application::setLanguageOverride(eng::languageFromLocale(web::pageLanguage()));
}

void installSound() {
    if (std::unique_ptr<eng::AudioEngine> audio = eng::createSdlMixerAudio()) {
        eng::AudioEngine::install(std::make_unique<eng::WaitingAudio>(std::move(audio)));
    }
}

void reportRenderer(SDL_Window* window) {
    SDL_RendererInfo info;
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        eng::logTagged(eng::LogLevel::Warning, kTag,
                       "No WebGL in this browser: drawing without it, more slowly");
    }
}

// The canvas as a window, at its size on the page.
SDL_Window* canvasWindow() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    if (width < 1 || height < 1) {
        width = kDesignWidth / 2;
        height = kDesignHeight / 2;
    }
    return SDL_CreateWindow("Quorimbel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            int(width), int(height),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
    static_cast<web::WebGame*>(game)->setHidden(event->hidden);
    return EM_FALSE;
}

void frame(void* game) {
    static_cast<web::WebGame*>(game)->frame();
}

web::WebGame* theGame = nullptr;

}  // namespace

// The page calls this when it asks for a sideways phone to be turned upright
// (and when it is upright again).
extern "C" EMSCRIPTEN_KEEPALIVE void web_page_turned(int sideways) {
    if (theGame) theGame->setSideways(sideways != 0);
}

int main() {
    web::installConsoleLog();
    // Fingers come as finger events only, and the mouse as mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        eng::logTagged(eng::LogLevel::Error, kTag, "The game cannot start: %s", SDL_GetError());
        return 1;
    }
#ifdef QUORIMBEL_WEB_MONKEY
    const std::string monkey = web::pageMonkeyWords();
    if (!monkey.empty()) return web::playMonkey(monkey, canvasWindow());
#endif
    configureEngine();
    installSound();
    web::WebGame* game = nullptr;
    const eng::ApplicationStart started = start::startGame([&game]() -> std::optional<eng::Size> {
        SDL_Window* window = canvasWindow();
        int width = 0, height = 0;
        if (window) SDL_GetWindowSize(window, &width, &height);
        std::unique_ptr<eng::SdlRenderer> renderer(
            window ? eng::SdlRenderer::forWindow(window, kDesignWidth, kDesignHeight) : nullptr);
        if (!renderer && web::switchToSoftwareDrawing()) return std::nullopt;
        if (!renderer) {
            eng::logTagged(eng::LogLevel::Error, kTag, "Nothing to draw with: %s", SDL_GetError());
            return std::nullopt;
        }
        reportRenderer(window);
        game = new web::WebGame(window, std::move(renderer), eng::Application::getInstance());
        return eng::Size(float(width), float(height));
    });
    if (started == eng::ApplicationStart::NoApplication) {
        eng::logTagged(eng::LogLevel::Error, kTag, "The native-start hook made no app object");
        return 1;
    }
    if (started == eng::ApplicationStart::NoSurface) return 1;
    theGame = game;
    web::savesGameStarted();

    emscripten_set_visibilitychange_callback(game, EM_FALSE, onVisibility);
    // One frame per repaint; the game lives on after main() returns.
    emscripten_set_main_loop_arg(frame, game, 0, 0);
    return 0;
}
