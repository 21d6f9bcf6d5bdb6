#include "platform/automation/headless_runner.h"

#include <filesystem>

#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"
#include "game/app/design_space.h"
#include "game/app/reward_callback.h"
#include "platform/app_start.h"
#include "platform/automation/host_stage.h"
#include "platform/automation/page_turn.h"
#include "platform/automation/scene_dump.h"
#include "platform/automation/transcript.h"
#include "platform/sdl_shared/banner_renderer.h"
#include "platform/sdl_shared/scene_names.h"
#include "platform/start/game_start.h"

namespace automation {

namespace {

HostConfig hostConfig(const Options& o) {
    return {.bannerScale = o.bannerScale, .reward = o.rewardMode(false), .missing = o.hostMissing};
}

PixelSize outputSize(const Options& o) {
    return o.size.value_or(HeadlessRunner::kDefaultShotSize);
}

// The command line's engine set-up, as the harness does it. With no data
// folder named, a script plays on the player's own saved game.
eng::Harness::Options harnessOptions(const Options& o, Transcript& transcript) {
    const PixelSize size = outputSize(o);
    eng::Harness::Options h;
    h.frameSize = eng::Size(float(size.width), float(size.height));
    h.assetDir = start::assetFolder(o);
    h.dataDir = o.dataDir;
    h.platformDataDir = true;
    h.seed = o.seed;
    h.language = o.lang;
    h.logLine = [&transcript](const std::string& text) { transcript.add("log", text); };
    return h;
}

// For "out/a.png" this creates "out"; a bare "a.png" has an empty parent and is skipped. An error
// lands in ec and is dropped, so a folder that could not be made shows up only when the file is
// written.
void makeParentFolder(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

}  // namespace

HeadlessRunner::HeadlessRunner(const Options& options, Transcript& transcript)
    : options_(options), transcript_(transcript), host_(hostConfig(options), *this) {
    transcript_.setClock(0);
    harness_ = std::make_unique<eng::Harness>(harnessOptions(options_, transcript_));
    harness_->audio().setListener(this);
    harness_->watchFrames(this);
    host::setCurrentHost(&host_);
}

HeadlessRunner::~HeadlessRunner() {
    // The held scene is let go before the director is reset, and the banner renderer goes before
    // the renderer it was built on. The harness goes last, because its audio is still used just
    // above.
    lastScene_.reset(nullptr);
    shotBanner_.reset();
    shotRenderer_.reset();
    // The game's last words still reach the transcript and the host.
    eng::Director::reset();
    host::setCurrentHost(nullptr);
    harness_->audio().setListener(nullptr);
    harness_.reset();
}

bool HeadlessRunner::launch() {
    start::warnIfMissing(start::assetFolder(options_));
    if (!harness_->launch([] { quorimbel_native_start(nullptr); })) {
        transcript_.add("log", "the native-start hook made no app object");
        return false;
    }
    noteSceneChange();
    return true;
}

void HeadlessRunner::frameStarts() {
    // The count already includes the frame now starting, so one is taken off: at count 1, rewards
    // due by time 0 are delivered. Delivery comes before the clock moves, so whatever it logs
    // still carries the previous stamp.
    const long long before = harness_->frameCount() - 1;
    rewards_.deliverDue(double(before) / eng::Harness::kFramesPerSecond);
    // What happens during the frame is stamped with the time it reaches.
    transcript_.setClock(time());
}

void HeadlessRunner::frameEnded() {
    noteSceneChange();
    pageTurn(harness_->frameCount());
}

void HeadlessRunner::reward(bool fromThread) {
    if (fromThread) {
        reportRewardFromThread();
    } else {
        callCppMethod();
    }
}

bool HeadlessRunner::shot(const std::string& file) {
    // The renderer is made at the first shot and reused. If that fails, the pointer stays null and
    // the next shot tries again. With no running scene a cleared frame is still saved.
    if (!shotRenderer_) {
        const PixelSize size = outputSize(options_);
        shotRenderer_.reset(
            eng::SdlRenderer::offscreen(size.width, size.height, kDesignWidth, kDesignHeight));
        if (!shotRenderer_) return false;
        shotBanner_ =
            std::make_unique<sdl_shared::BannerRenderer>(*shotRenderer_, options_.bannerScale);
    }
    shotBanner_->beginFrame(eng::Color4B{0, 0, 0, 255});
    if (eng::Scene* scene = harness_->runningScene()) {
        scene->visit(*shotBanner_, eng::AffineTransform::identity());
    }
    shotBanner_->endFrame();
    makeParentFolder(file);
    return shotRenderer_->savePng(file);
}

bool HeadlessRunner::dump(const std::string& file) {
    return writeSceneDump(harness_->runningScene(), time(), file);
}

std::string HeadlessRunner::runningClass() const {
    return sdl_shared::sceneClassName(harness_->runningScene());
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
    // "music a.mp3" is written as "music a.mp3 once", while "music a.mp3 loop" and events that are
    // not music stay unchanged.
    transcript_.add("audio", music && !event.ends_with(" loop") ? event + " once" : event);
}

// Compares only at launch and after each frame, so of two changes within one frame just the last
// is recorded. A change to no scene updates the held pointer but writes no line.
void HeadlessRunner::noteSceneChange() {
    eng::Scene* running = harness_->runningScene();
    if (running == lastScene_.get()) return;
    // Held, so a later scene cannot come back at the same address unnoticed.
    lastScene_.reset(running);
    if (running) transcript_.add("scene", sdl_shared::sceneClassName(running));
}

}  // namespace automation
