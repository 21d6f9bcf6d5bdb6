/*
 * Serves host calls in two steps: getStaticMethodInfo finds the method and leaves a pointer to its
 * entry in info, and the call methods read that entry back to learn which method is meant. A call
 * is reported to the surroundings before it is acted on. Dialogs and the delayed reward are left
 * to them too, so this class needs no window or clock.
 */
#include "platform/automation/stand_in_host.h"

#include <algorithm>
#include <string_view>

#include "engine/director/director.h"
#include "game/app/shared_state.h"
#include "platform/sdl_shared/host_methods.h"

namespace automation {

using sdl_shared::findHostMethod;
using sdl_shared::HostMethod;

namespace {

// Only for an info that getStaticMethodInfo has filled in: methodId is cast back unchecked.
const HostMethod& methodOf(const host::MethodInfo& info) {
    return *static_cast<const HostMethod*>(info.methodId);
}

}  // namespace

bool StandInHost::isMissing(const std::string& name) const {
    return std::find(config_.missing.begin(), config_.missing.end(), name) != config_.missing.end();
}

bool StandInHost::getStaticMethodInfo(host::MethodInfo& info, const char* classPath,
                                      const char* methodName, const char* signature) {
    // Only the game's activity class has the methods, each with its own
    // signature, as on a phone.
    if (!classPath || !methodName || !signature) return false;
    if (std::string_view(classPath) != AppActivityClassName) return false;
    const HostMethod* method = findHostMethod(methodName);
    // On a refusal info is left untouched.
    if (!method || method->signature != signature || isMissing(methodName)) return false;
    info.classRef = &classToken_;
    info.methodId = const_cast<HostMethod*>(method);
    return true;
}

void StandInHost::callStaticVoidMethod(const host::MethodInfo& info) {
    const HostMethod& method = methodOf(info);
    surroundings_.hostCalled(std::string(method.name));
    if (method.name == "extiDialog") {
        if (surroundings_.askLeave()) eng::Director::getInstance()->end();
    } else if (method.name == "callRewardedVideo") {
        offerRewardedVideo();
    }
}

float StandInHost::callStaticFloatMethod(const host::MethodInfo& info) {
    surroundings_.hostCalled(std::string(methodOf(info).name));
    // The answer doesn't depend on which float method was called.
    return config_.bannerScale;
}

void StandInHost::offerRewardedVideo() {
    switch (config_.reward) {
        case RewardMode::Ask:
            // Declining ends as Skip does: no reward is scheduled.
            if (surroundings_.askWatchVideo()) surroundings_.rewardAfter(kRewardDelaySeconds);
            break;
        case RewardMode::Watch:
            surroundings_.rewardAfter(kRewardDelaySeconds);
            break;
        case RewardMode::Skip:
            break;
    }
}

}  // namespace automation
