#include "game/app/AdmobHelper.h"

#include "engine/base/log.h"
#include "game/app/shared_state.h"
#include "platform/host.h"

namespace {

constexpr const char* kVoidSignature = "()V";

// Looks the method up; on success `info` holds a class reference that the
// caller releases after the call.
bool findMethod(host::Host*& h, host::MethodInfo& info, const char* name, const char* signature) {
    h = host::currentHost();
    return h && h->getStaticMethodInfo(info, AppActivityClassName, name, signature);
}

// True when the method was found and called.
bool callVoid(const char* name) {
    host::Host* h = nullptr;
    host::MethodInfo info;
    if (!findMethod(h, info, name, kVoidSignature)) return false;
    h->callStaticVoidMethod(info);
    h->deleteLocalRef(info.classRef);
    return true;
}

}  // namespace

void AdmobHelper::getScale_View() {
    host::Host* h = nullptr;
    host::MethodInfo info;
    if (!findMethod(h, info, "getScaleLevel", "()F")) return;
    scale_view = h->callStaticFloatMethod(info);
    h->deleteLocalRef(info.classRef);
    eng::logf("Get Scale Height %f", scale_view);
}

void AdmobHelper::exitDialog() {
    callVoid("extiDialog");
}

void AdmobHelper::showVideo() {
    eng::logf("showVideo");
    callVoid("displayVideoAds");
}

void AdmobHelper::hint_rewarded() {
    eng::logf("Android callRewardedVideo");
    callVoid("callRewardedVideo");
}

void AdmobHelper::showAdFullScreen() {
    eng::logf("Android full screen called");
    callVoid("showFullAd");
}

void AdmobHelper::rateUs() {
    callVoid("rateUs");
}

void AdmobHelper::shareApp() {
    callVoid("shareApp");
}

void AdmobHelper::moreGames() {
    callVoid("moreGames");
}
