// The page has no threads: the host's thread is the page's own, which is
// what a browser's timer does too.

#include "game/app/reward_callback.h"
#include "platform/automation/reward_delivery.h"

namespace automation {

void reportRewardFromThread() {
    callCppMethod();
}

}  // namespace automation
