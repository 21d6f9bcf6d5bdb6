#include "platform/desktop/reward_delivery.h"

#include <algorithm>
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
        lock.unlock();
        callCppMethod();
    });
}

void SimulatedRewards::deliverDue(double now) {
    // A hair of slack, so "1 s later" lands on the frame 60 frames on.
    constexpr double kSlack = 1e-9;
    auto due = [now](double at) { return at <= now + kSlack; };
    const auto count = std::count_if(due_.begin(), due_.end(), due);
    due_.erase(std::remove_if(due_.begin(), due_.end(), due), due_.end());
    for (long i = 0; i < count; ++i)
        reportRewardFromThread();
}

void reportRewardFromThread() {
    std::thread([] { callCppMethod(); }).join();
}

}  // namespace desktop
