/*
 * Carries the command line's choices into the engine's global settings, then creates the app
 * through the native-start hook. configureEngine comes before startGame, so that the app starts
 * with its folders, language and seed in place.
 */
#include "platform/start/game_start.h"

#include <filesystem>

#include "engine/base/beside_executable.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/store/key_value_store.h"
#include "engine/textures/asset_paths.h"
#include "platform/app_start.h"
#include "platform/automation/options.h"

namespace start {

namespace {

constexpr const char* kTag = "start";

}  // namespace

std::string assetFolder(const automation::Options& options) {
    return options.assets.empty() ? eng::besideExecutable("assets") : options.assets;
}

void warnIfMissing(const std::string& assets) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing, and the start goes on after the warning.
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        eng::logTagged(eng::LogLevel::Warning, kTag,
                       "No asset folder \"%s\": the game's images and sounds will be missing "
                       "(--assets DIR names another)",
                       assets.c_str());
    }
}

void configureEngine(const automation::Options& options) {
    const std::string assets = assetFolder(options);
    warnIfMissing(assets);
    eng::AssetPaths::setSearchPaths({assets});
    if (!options.dataDir.empty()) eng::KeyValueStore::setFolder(options.dataDir);
    if (!options.lang.empty()) eng::Application::setLanguageOverride(options.lang);
    // Tested for presence, not value, so 0 is a usable seed.
    if (options.seed) eng::seedRandom(*options.seed);
}

eng::ApplicationStart startGame(const std::function<std::optional<eng::Size>()>& makeSurface) {
    // The hook's argument is the JNI environment on a phone; without a JVM it is null.
    return eng::startApplication([] { quorimbel_native_start(nullptr); }, makeSurface);
}

}  // namespace start
