#pragma once
// Rewards that a host reports a while after a video was watched, from a
// thread of its own, on the simulated clock.

#include <cstddef>
#include <vector>

namespace automation {

// Rewards due at moments of simulated time: each is reported from a new
// thread when the clock reaches it, so headless runs repeat exactly.
class SimulatedRewards {
public:
    void after(double now, double seconds) { due_.push_back(now + seconds); }
    // Reports, each from a thread of its own, every reward due by `now`.
    void deliverDue(double now);
    size_t pending() const { return due_.size(); }

private:
    std::vector<double> due_;
};

// One reward reported from a new thread, as a phone's host does; returns once
// that thread has made the call.
void reportRewardFromThread();

}  // namespace automation
