#pragma once
// The game without a window or a sound device, in simulated time, driven
// through the engine's harness; what it adds is a transcript of every log
// line, host call, sound and scene change stamped with the simulated time,
// the stand-in host with its simulated rewards, and screenshots with the
// banner strip drawn in.

#include <memory>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "platform/automation/options.h"
#include "platform/automation/reward_delivery.h"
#include "platform/automation/stand_in_host.h"

namespace eng {
class SdlRenderer;
}

namespace sdl_shared {
class BannerRenderer;
}

namespace automation {

class Transcript;

class HeadlessRunner : private HostSurroundings,
                       private eng::RecordingAudio::Listener,
                       private eng::Harness::FrameWatcher {
public:
    static constexpr PixelSize kDefaultShotSize{768, 1024};

    HeadlessRunner(const Options& options, Transcript& transcript);
    ~HeadlessRunner() override;

    // Starts the app; false when no app object could be made.
    bool launch();
    // Frames, touches, the back key, trips to the background.
    eng::Harness& harness() { return *harness_; }
    double time() const { return harness_->time(); }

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
    // Harness::FrameWatcher
    void frameStarts() override;
    void frameEnded() override;

    void noteSceneChange();

    Options options_;
    Transcript& transcript_;
    StandInHost host_;
    SimulatedRewards rewards_;
    std::unique_ptr<eng::Harness> harness_;
    eng::RefPtr<eng::Scene> lastScene_;
    std::unique_ptr<eng::SdlRenderer> shotRenderer_;
    std::unique_ptr<sdl_shared::BannerRenderer> shotBanner_;
};

}  // namespace automation
