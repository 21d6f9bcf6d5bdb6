// The browser test's way to ask the web host for methods the game itself
// never asks for: a name it lacks, and a name it has with another signature.

#include <emscripten.h>

#include <iterator>

#include "game/app/shared_state.h"
#include "platform/host.h"

extern "C" EMSCRIPTEN_KEEPALIVE int web_ask_host(int which) {
    static constexpr const char* kAsks[][2] = {{"noSuchMethod", "()V"}, {"rateUs", "(I)V"}};
    host::Host* host = host::currentHost();
    if (!host || which < 0 || which >= int(std::size(kAsks))) return -1;
    host::MethodInfo info;
    const bool found =
        host->getStaticMethodInfo(info, AppActivityClassName, kAsks[which][0], kAsks[which][1]);
    if (found) host->deleteLocalRef(info.classRef);
    return found ? 1 : 0;
}
