#include "platform/automation/reward_delivery.h"

#include <algorithm>

namespace automation {

void SimulatedRewards::deliverDue(double now) {
    // A hair of slack, so "1 s later" lands on the frame 60 frames on.
    constexpr double kSlack = 1e-9;
    auto due = [now](double at) { return at <= now + kSlack; };
    const auto count = std::count_if(due_.begin(), due_.end(), due);
    due_.erase(std::remove_if(due_.begin(), due_.end(), due), due_.end());
    for (long i = 0; i < count; ++i)
        reportRewardFromThread();
}

}  // namespace automation
