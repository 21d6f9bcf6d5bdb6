/*
 * Joining each new thread at once keeps one caller's rewards from overlapping.
 */
#include <thread>

#include "game/app/reward_callback.h"
#include "platform/automation/reward_delivery.h"

namespace automation {

void reportRewardFromThread() {
    std::thread([] { callCppMethod(); }).join();
}

}  // namespace automation
