/*
 * Applies the command line's settings to the engine and takes the game through its start in
 * separate steps. createGame runs the native-start hook and fetches the app object that it
 * registered; launchGame gives the director a view before making the app's launch call. createGame
 * may return null, while launchGame needs a non-null app.
 */
#include "platform/automation/game_start.h"

#include <SDL.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/store/key_value_store.h"
#include "engine/textures/asset_paths.h"
#include "platform/app_start.h"
#include "platform/automation/options.h"

namespace automation {

namespace {

constexpr const char* kTag = "desktop";

// The assets folder beside the executable.
std::string defaultAssetFolder() {
    std::filesystem::path base;
    // SDL hands over ownership of this string, so it is freed once base has its copy. If SDL
    // returns null, base stays empty and the result is the relative path "assets".
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return (base / "assets").string();
}

}  // namespace

void configureEngine(const Options& options) {
    const std::string assets = options.assets.empty() ? defaultAssetFolder() : options.assets;
    std::error_code ec;
    // With an error code passed in, is_directory returns false instead of throwing, so an
    // unreadable folder only brings the warning and still becomes the search path.
    if (!std::filesystem::is_directory(assets, ec)) {
        eng::logTagged(eng::LogLevel::Warning, kTag,
                       "No asset folder \"%s\": the game's images and sounds will be missing "
                       "(--assets DIR names another)",
                       assets.c_str());
    }
    eng::AssetPaths::setSearchPaths({assets});
    if (!options.dataDir.empty()) eng::KeyValueStore::setFolder(options.dataDir);
    if (!options.lang.empty()) eng::Application::setLanguageOverride(options.lang);
    if (options.seed) eng::seedRandom(*options.seed);
}

eng::Application* createGame() {
    // The thread that starts the game runs its frames; a host thread that
    // reports a reward before the first frame must not take that place.
    eng::pinMainThread();
    quorimbel_native_start(nullptr);
    eng::Application* app = eng::Application::getInstance();
    if (app) app->initGLContextAttrs();
    return app;
}

void launchGame(eng::Application* app, eng::Size frameSize) {
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(eng::View::create("quorimbel", frameSize));
    app->applicationDidFinishLaunching();
}

}  // namespace automation
