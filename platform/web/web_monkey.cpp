#include "platform/web/web_monkey.h"

#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/after_flush.h"
#include "engine/textures/ahead_decoder.h"
#include "game/app/design_space.h"
#include "platform/automation/host_stage.h"
#include "platform/automation/monkey.h"
#include "platform/automation/options.h"
#include "platform/automation/page_turn.h"
#include "platform/sdl_shared/banner_renderer.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_saves.h"

namespace web {

namespace {

constexpr const char* kMonkeyStore = "/save/monkey";

// The page's overlays for what the game asks of its host; the page's own
// hand closes them again (page/game.js).
class PageStage : public automation::HostStage {
public:
    void show(const std::string& name) override { pageShowFor(name); }
};

sdl_shared::BannerRenderer* canvas = nullptr;

void drawOnCanvas() {
    canvas->beginFrame(eng::Color4B{0, 0, 0, 255});
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        scene->visit(*canvas, eng::AffineTransform::identity());
    }
    canvas->endFrame();
    EM_ASM({
        if (Module.page) Module.page.frameDone(0);
    });
}

}  // namespace

int playMonkey(const std::string& words, SDL_Window* window) {
    std::vector<std::string> args;
    std::istringstream in(words);
    for (std::string word; in >> word;)
        args.push_back(word);
    automation::ParsedOptions parsed = automation::parseOptions(args);
    if (!parsed.error.empty() || !parsed.options.monkey) {
        std::fprintf(stderr, "monkey: %s\n",
                     parsed.error.empty() ? "no seed" : parsed.error.c_str());
        return 2;
    }
    automation::Options options = parsed.options;
    // Frames here run back to back on the simulated clock, with no turn of the
    // browser's between them for its decoder to answer in.
    eng::setAheadDecoderMaker({});
    options.assets = "/assets";
    // A fresh saved game, as natively, in the browser's own storage.
    std::error_code ec;
    std::filesystem::remove_all(kMonkeyStore, ec);
    std::filesystem::create_directories(kMonkeyStore, ec);
    options.dataDir = kMonkeyStore;
    eng::setStoreAfterFlush(saveWrittenKeys);

    std::unique_ptr<eng::SdlRenderer> renderer(
        eng::SdlRenderer::forWindow(window, kDesignWidth, kDesignHeight));
    std::unique_ptr<sdl_shared::BannerRenderer> banner;
    if (renderer) {
        banner = std::make_unique<sdl_shared::BannerRenderer>(*renderer, options.bannerScale);
        canvas = banner.get();
        automation::setPageTurnDrawing(drawOnCanvas);
    }
    PageStage stage;
    automation::setHostStage(&stage);
    const int code = automation::runMonkey(options);
    automation::setHostStage(nullptr);
    automation::setPageTurnDrawing(nullptr);
    canvas = nullptr;
    EM_ASM(
        {
            if (Module.page) Module.page.monkeyEnded($0);
        },
        code);
    return code;
}

}  // namespace web
