#include "platform/web/web_host.h"

#include <emscripten.h>

#include <string_view>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "game/app/reward_callback.h"
#include "game/app/shared_state.h"
#include "platform/sdl_shared/host_methods.h"
#include "platform/web/page_bridge.h"

namespace web {

namespace {

const sdl_shared::HostMethod& methodOf(const host::MethodInfo& info) {
    return *static_cast<const sdl_shared::HostMethod*>(info.methodId);
}

}  // namespace

bool WebHost::getStaticMethodInfo(host::MethodInfo& info, const char* classPath,
                                  const char* methodName, const char* signature) {
    if (!classPath || !methodName || !signature) return false;
    if (std::string_view(classPath) != AppActivityClassName) return false;
    const sdl_shared::HostMethod* method = sdl_shared::findHostMethod(methodName);
    if (!method || method->signature != signature) {
        // Once: the game asks again on every tap of the button behind it.
        if (unknown_.insert(std::string(methodName) + signature).second) {
            eng::logTagged(eng::LogLevel::Warning, "web", "host: no method %s%s", methodName,
                           signature);
        }
        return false;
    }
    info.classRef = &classToken_;
    info.methodId = const_cast<sdl_shared::HostMethod*>(method);
    return true;
}

void WebHost::callStaticVoidMethod(const host::MethodInfo& info) {
    const std::string_view name = methodOf(info).name;
    eng::logTagged(eng::LogLevel::Info, "web", "host: %.*s", int(name.size()), name.data());
    pageShowFor(name);
}

float WebHost::callStaticFloatMethod(const host::MethodInfo& info) {
    const float scale = pageBannerScale();
    eng::logTagged(eng::LogLevel::Info, "web", "host: %.*s = %g", int(methodOf(info).name.size()),
                   methodOf(info).name.data(), scale);
    return scale;
}

}  // namespace web

// The page calls these when its overlays close.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_reward_earned() {
    eng::logTagged(eng::LogLevel::Info, "web", "The video was watched: reward");
    callCppMethod();
}

EMSCRIPTEN_KEEPALIVE void web_leave_game() {
    eng::logTagged(eng::LogLevel::Info, "web", "Leaving the game");
    eng::Director::getInstance()->end();
}
}
