#pragma once
// Rewards that a windowed host reports a while after a video was watched,
// from a thread of its own, in real time.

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

}  // namespace desktop
