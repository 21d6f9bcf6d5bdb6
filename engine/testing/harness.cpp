#include "engine/testing/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/recording_audio.h"
#include "engine/audio/waiting_audio.h"
#include "engine/base/beside_executable.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/random.h"
#include "engine/director/application.h"
#include "engine/director/application_start.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"
#include "engine/textures/asset_paths.h"

namespace eng {

namespace {

constexpr float kDesignWidth = 768, kDesignHeight = 1024;
// Slack for seconds written in decimals, which 1/60 does not divide exactly.
constexpr double kTimeSlack = 1e-6;

void walk(Node* node, std::vector<Node*>& out) {
    if (!node) return;
    out.push_back(node);
    for (Node* child : node->getChildren())
        walk(child, out);
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    Director::reset();
    echoLogs_ = std::getenv("QUORIMBEL_HARNESS_LOG") != nullptr;
    setLogSink([this](LogLevel, const std::string& tag, const std::string& text) {
        if (options_.logLine) {
            options_.logLine(text);
        } else {
            logs_.push_back(text);
        }
        if (echoLogs_) std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
    });

    if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
        std::error_code error;
        std::filesystem::create_directories(dataDir_, error);
    } else if (!options_.platformDataDir) {
        freshDataDir_ = std::make_unique<TemporaryFolder>("quorimbel-harness");
        dataDir_ = freshDataDir_->path();
    }
    if (!options_.platformDataDir || !dataDir_.empty()) KeyValueStore::setFolder(dataDir_);
    KeyValueStore::resetInstance();

    auto audio = std::make_unique<RecordingAudio>();
    audio_ = audio.get();
    // As a platform whose files arrive late plays sound; the same as the
    // recorder alone while no asset availability is installed.
    AudioEngine::install(std::make_unique<WaitingAudio>(std::move(audio)));
    if (options_.seed) seedRandom(*options_.seed);
    Application::setLanguageOverride(options_.language);
    AssetPaths::setSearchPaths({options_.assetDir.empty() ? defaultAssetDir() : options_.assetDir});

    // The test's own thread plays the platform's loop thread.
    pinMainThread();
    Director* director = Director::getInstance();
    View* view = View::create("Quorimbel", options_.frameSize);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    if (options_.render) {
        renderer_.reset(SdlRenderer::offscreen(int(options_.frameSize.width),
                                               int(options_.frameSize.height), kDesignWidth,
                                               kDesignHeight));
        director->setRenderer(renderer_.get());
    }
}

Harness::~Harness() {
    Director::reset();
    delete app_;
    renderer_.reset();
    KeyValueStore::resetInstance();
    AudioEngine::install(nullptr);
    Application::setLanguageOverride("");
    setLogSink(nullptr);
    freshDataDir_.reset();
}

bool Harness::launch(const std::function<void()>& makeApp) {
    const Size frameSize = options_.frameSize;
    const ApplicationStart start =
        startApplication(makeApp, [frameSize] { return std::optional<Size>(frameSize); });
    if (start != ApplicationStart::Launched) return false;
    app_ = Application::getInstance();
    return true;
}

void Harness::runScene(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
}

void Harness::frame() {
    ++frames_;
    if (watcher_) watcher_->frameStarts();
    Director::getInstance()->mainLoop(kFrame);
    if (watcher_) watcher_->frameEnded();
}

void Harness::frames(long n) {
    for (long i = 0; i < n; ++i)
        frame();
}

void Harness::advance(double seconds) {
    const double target = time() + seconds;
    while (time() + kTimeSlack < target)
        frame();
}

void Harness::touchDown(Vec2 designPoint, int id) {
    Director* director = Director::getInstance();
    director->getEventDispatcher()->touchBegan(id, director->convertToUI(designPoint));
}

void Harness::touchMove(Vec2 designPoint, int id) {
    Director* director = Director::getInstance();
    director->getEventDispatcher()->touchMoved(id, director->convertToUI(designPoint));
}

void Harness::touchUp(Vec2 designPoint, int id) {
    Director* director = Director::getInstance();
    director->getEventDispatcher()->touchEnded(id, director->convertToUI(designPoint));
}

void Harness::tap(Vec2 designPoint, int id) {
    touchDown(designPoint, id);
    frame();
    touchUp(designPoint, id);
}

void Harness::drag(Vec2 from, Vec2 to, long moves, double seconds, int id) {
    touchDown(from, id);
    const double start = time();
    for (long i = 1; i <= moves; ++i) {
        const float f = float(i) / float(moves);
        advance(start + seconds * f - time());
        touchMove(from + (to - from) * f, id);
    }
    if (moves <= 0) advance(seconds);
    touchUp(to, id);
}

void Harness::back() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(KeyCode::Back);
    dispatcher->keyReleased(KeyCode::Back);
}

void Harness::background() {
    if (app_) app_->applicationDidEnterBackground();
}

void Harness::foreground() {
    if (app_) app_->applicationWillEnterForeground();
}

bool Harness::logged(const std::string& text) const {
    return std::find(logs_.begin(), logs_.end(), text) != logs_.end();
}

size_t Harness::countLogged(const std::string& text) const {
    return size_t(std::count(logs_.begin(), logs_.end(), text));
}

std::vector<std::string> Harness::effects() const {
    return audio_->effects();
}

Scene* Harness::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

Node* Harness::runningLayer() const {
    Scene* scene = runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

std::vector<Node*> Harness::allNodes() const {
    std::vector<Node*> nodes;
    walk(runningScene(), nodes);
    return nodes;
}

std::vector<Node*> Harness::findByImage(const std::string& file) const {
    std::vector<Node*> found;
    for (Node* node : allNodes()) {
        if (node->imageFile() == file) found.push_back(node);
    }
    return found;
}

Node* Harness::findByTag(int tag) const {
    for (Node* node : allNodes()) {
        if (node->getTag() == tag) return node;
    }
    return nullptr;
}

std::vector<Node*> Harness::findByType(const std::string& typeName) const {
    std::vector<Node*> found;
    for (Node* node : allNodes()) {
        if (typeName == node->typeName()) found.push_back(node);
    }
    return found;
}

bool Harness::screenshot(const std::string& pngFile) {
    if (!renderer_) {
        const View* view = Director::getInstance()->getOpenGLView();
        const Size design =
            view ? view->getDesignResolutionSize() : Size(kDesignWidth, kDesignHeight);
        renderer_.reset(SdlRenderer::offscreen(int(options_.frameSize.width),
                                               int(options_.frameSize.height), design.width,
                                               design.height));
        if (!renderer_) return false;
    }
    renderer_->beginFrame(Color4B{0, 0, 0, 255});
    if (Scene* scene = runningScene()) scene->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
    return renderer_->savePng(pngFile);
}

std::string Harness::defaultAssetDir() {
    // Tests and tools are built beside the build's assets, as the game is.
    return besideExecutable("assets");
}

}  // namespace eng
