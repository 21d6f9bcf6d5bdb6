#pragma once
// The desktop host's surroundings with a window: real dialogs, rewards that
// arrive from another thread a second after the video, and host calls in
// the log.

#include "platform/automation/stand_in_host.h"
#include "platform/desktop/realtime_rewards.h"

struct SDL_Window;

namespace desktop {

class WindowDialogs : public automation::HostSurroundings {
public:
    explicit WindowDialogs(SDL_Window* window) : window_(window) {}

    void hostCalled(const std::string& javaName) override;
    // "Leave the game?" with Stay and Leave.
    bool askLeave() override;
    // Offers a video that unlocks the item.
    bool askWatchVideo() override;
    void rewardAfter(double seconds) override { rewards_.after(seconds); }

private:
    // Index of the button chosen, or -1 when the box could not be shown.
    int ask(const char* title, const char* message, const char* no, const char* yes) const;

    SDL_Window* window_;
    RealtimeRewards rewards_;
};

}  // namespace desktop
