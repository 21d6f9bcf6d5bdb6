/*
 * Gives each reward a thread that waits on a shared condition variable, so the destructor can wake
 * and join them without sitting out their delays.
 */
#include "platform/desktop/realtime_rewards.h"

#include <chrono>

#include "game/app/reward_callback.h"

namespace desktop {

RealtimeRewards::~RealtimeRewards() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void RealtimeRewards::after(double seconds) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    threads_.emplace_back([this, seconds] {
        std::unique_lock lock(mutex_);
        const auto delay = std::chrono::duration<double>(seconds);
        if (wake_.wait_for(lock, delay, [this] { return stopping_; })) return;
        // Released first, so a slow call does not block after() or the destructor's lock.
        lock.unlock();
        callCppMethod();
    });
}

}  // namespace desktop
