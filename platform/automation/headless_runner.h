#pragma once
// The game without a window or a sound device, in simulated time: frames of
// exactly 1/60 s, input at design points through the same view conversion as
// real input, and a transcript of every log line, host call, sound and scene
// change.

#include <memory>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "platform/automation/options.h"
#include "platform/automation/reward_delivery.h"
#include "platform/automation/stand_in_host.h"

namespace eng {
class Application;
class SdlRenderer;
}  // namespace eng

namespace sdl_shared {
class BannerRenderer;
}

namespace automation {

class Transcript;

class HeadlessRunner : private HostSurroundings, private eng::RecordingAudio::Listener {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr PixelSize kDefaultShotSize{768, 1024};

    HeadlessRunner(const Options& options, Transcript& transcript);
    ~HeadlessRunner() override;

    // Starts the app; false when no app object could be made.
    bool launch();

    // Simulated seconds since launch.
    double time() const { return double(frames_) / kFramesPerSecond; }
    void frame();
    void frames(long n);
    // Whole frames until at least `seconds` more have passed.
    void advance(double seconds);

    // Design points (origin bottom-left); the first finger unless another
    // is named.
    void touchDown(eng::Vec2 p, int finger = 0);
    void touchMove(eng::Vec2 p, int finger = 0);
    void touchUp(eng::Vec2 p, int finger = 0);
    void tap(eng::Vec2 p);
    void drag(eng::Vec2 from, eng::Vec2 to, long moves, double seconds);

    void back();
    void background();
    void foreground();
    // The host reports an earned reward now, on this thread or another.
    void reward(bool fromThread);

    // The current frame as PNG / the running scene as JSON; false on failure.
    bool shot(const std::string& file);
    bool dump(const std::string& file);

    // Class of the running screen ("" before launch).
    std::string runningClass() const;
    bool ended() const;

private:
    // HostSurroundings: no dialogs without a window.
    void hostCalled(const std::string& javaName) override;
    bool askLeave() override { return false; }
    bool askWatchVideo() override { return false; }
    void rewardAfter(double seconds) override { rewards_.after(time(), seconds); }
    // RecordingAudio::Listener
    void onAudioEvent(const std::string& event) override;

    void noteSceneChange();
    eng::Vec2 toView(eng::Vec2 designPoint) const;

    Options options_;
    Transcript& transcript_;
    StandInHost host_;
    SimulatedRewards rewards_;
    eng::Application* app_ = nullptr;
    eng::RecordingAudio* audio_ = nullptr;  // owned by the audio slot
    long long frames_ = 0;
    eng::RefPtr<eng::Scene> lastScene_;
    std::unique_ptr<eng::SdlRenderer> shotRenderer_;
    std::unique_ptr<sdl_shared::BannerRenderer> shotBanner_;
};

}  // namespace automation
