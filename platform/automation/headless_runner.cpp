#include "platform/automation/headless_runner.h"

#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sdl_renderer.h"
#include "game/app/design_space.h"
#include "game/app/reward_callback.h"
#include "platform/automation/game_start.h"
#include "platform/automation/host_stage.h"
#include "platform/automation/page_turn.h"
#include "platform/automation/scene_dump.h"
#include "platform/automation/transcript.h"
#include "platform/sdl_shared/banner_renderer.h"
#include "platform/sdl_shared/scene_names.h"

namespace automation {

namespace {

constexpr float kFrameSeconds = 1.f / HeadlessRunner::kFramesPerSecond;

HostConfig hostConfig(const Options& o) {
    return {.bannerScale = o.bannerScale, .reward = o.rewardMode(false), .missing = o.hostMissing};
}

PixelSize outputSize(const Options& o) {
    return o.size.value_or(HeadlessRunner::kDefaultShotSize);
}

eng::EventDispatcher* dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

void makeParentFolder(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

}  // namespace

HeadlessRunner::HeadlessRunner(const Options& options, Transcript& transcript)
    : options_(options), transcript_(transcript), host_(hostConfig(options), *this) {
    transcript_.setClock(0);
    eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& text) {
        transcript_.add("log", text);
    });
    auto audio = std::make_unique<eng::RecordingAudio>();
    audio_ = audio.get();
    audio_->setListener(this);
    eng::AudioEngine::install(std::move(audio));
    host::setCurrentHost(&host_);
}

HeadlessRunner::~HeadlessRunner() {
    lastScene_.reset(nullptr);
    shotBanner_.reset();
    shotRenderer_.reset();
    eng::Director::reset();
    host::setCurrentHost(nullptr);
    audio_->setListener(nullptr);
    eng::AudioEngine::install(nullptr);
    eng::setLogSink(nullptr);
}

bool HeadlessRunner::launch() {
    configureEngine(options_);
    app_ = createGame();
    if (!app_) {
        transcript_.add("log", "the native-start hook made no app object");
        return false;
    }
    const PixelSize size = outputSize(options_);
    launchGame(app_, eng::Size(float(size.width), float(size.height)));
    noteSceneChange();
    return true;
}

void HeadlessRunner::frame() {
    rewards_.deliverDue(time());
    ++frames_;
    // What happens during the frame is stamped with the time it reaches.
    transcript_.setClock(time());
    eng::Director::getInstance()->mainLoop(kFrameSeconds);
    noteSceneChange();
    pageTurn(frames_);
}

void HeadlessRunner::frames(long n) {
    for (long i = 0; i < n; ++i)
        frame();
}

void HeadlessRunner::advance(double seconds) {
    // Slack for seconds written in decimals: "wait 0.1" is 6 frames, not 7.
    constexpr double kSlack = 1e-6;
    const double target = time() + seconds;
    while (time() + kSlack < target)
        frame();
}

eng::Vec2 HeadlessRunner::toView(eng::Vec2 designPoint) const {
    return eng::Director::getInstance()->convertToUI(designPoint);
}

void HeadlessRunner::touchDown(eng::Vec2 p, int finger) {
    dispatcher()->touchBegan(finger, toView(p));
}

void HeadlessRunner::touchMove(eng::Vec2 p, int finger) {
    dispatcher()->touchMoved(finger, toView(p));
}

void HeadlessRunner::touchUp(eng::Vec2 p, int finger) {
    dispatcher()->touchEnded(finger, toView(p));
}

void HeadlessRunner::tap(eng::Vec2 p) {
    touchDown(p);
    frame();
    touchUp(p);
}

void HeadlessRunner::drag(eng::Vec2 from, eng::Vec2 to, long moves, double seconds) {
    touchDown(from);
    const double start = time();
    for (long i = 1; i <= moves; ++i) {
        const float f = float(i) / float(moves);
        advance(start + seconds * f - time());
        touchMove(from + (to - from) * f);
    }
    touchUp(to);
}

void HeadlessRunner::back() {
    dispatcher()->keyPressed(eng::KeyCode::Back);
    dispatcher()->keyReleased(eng::KeyCode::Back);
}

void HeadlessRunner::background() {
    if (app_) app_->applicationDidEnterBackground();
}

void HeadlessRunner::foreground() {
    if (app_) app_->applicationWillEnterForeground();
}

void HeadlessRunner::reward(bool fromThread) {
    if (fromThread) {
        reportRewardFromThread();
    } else {
        callCppMethod();
    }
}

bool HeadlessRunner::shot(const std::string& file) {
    if (!shotRenderer_) {
        const PixelSize size = outputSize(options_);
        shotRenderer_.reset(
            eng::SdlRenderer::offscreen(size.width, size.height, kDesignWidth, kDesignHeight));
        if (!shotRenderer_) return false;
        shotBanner_ =
            std::make_unique<sdl_shared::BannerRenderer>(*shotRenderer_, options_.bannerScale);
    }
    shotBanner_->beginFrame(eng::Color4B{0, 0, 0, 255});
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        scene->visit(*shotBanner_, eng::AffineTransform::identity());
    }
    shotBanner_->endFrame();
    makeParentFolder(file);
    return shotRenderer_->savePng(file);
}

bool HeadlessRunner::dump(const std::string& file) {
    return writeSceneDump(eng::Director::getInstance()->getRunningScene(), time(), file);
}

std::string HeadlessRunner::runningClass() const {
    return sdl_shared::sceneClassName(eng::Director::getInstance()->getRunningScene());
}

bool HeadlessRunner::ended() const {
    return eng::Director::getInstance()->isEndRequested();
}

void HeadlessRunner::hostCalled(const std::string& javaName) {
    transcript_.add("host", javaName);
    if (HostStage* stage = hostStage()) stage->show(javaName);
}

void HeadlessRunner::onAudioEvent(const std::string& event) {
    // The recording marks only a looping music; the transcript says either.
    const bool music = event.starts_with("music ");
    transcript_.add("audio", music && !event.ends_with(" loop") ? event + " once" : event);
}

void HeadlessRunner::noteSceneChange() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == lastScene_.get()) return;
    // Held, so a later scene cannot come back at the same address unnoticed.
    lastScene_.reset(running);
    if (running) transcript_.add("scene", sdl_shared::sceneClassName(running));
}

}  // namespace automation
