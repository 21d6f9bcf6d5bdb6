#pragma once
// Rewards that a host reports a while after a video was watched, from a
// thread of its own.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

// Calls callCppMethod() from another thread on that thread's own delay, in
// real time. Pending rewards are dropped when this object goes.
class RealtimeRewards {
public:
    RealtimeRewards() = default;
    RealtimeRewards(const RealtimeRewards&) = delete;
    RealtimeRewards& operator=(const RealtimeRewards&) = delete;
    ~RealtimeRewards();

    void after(double seconds);

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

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

}  // namespace desktop
