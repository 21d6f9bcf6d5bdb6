#include "platform/host.h"

#include <atomic>

namespace host {

namespace {
std::atomic<Host*> g_host{nullptr};
}

Host* currentHost() {
    return g_host.load();
}
void setCurrentHost(Host* h) {
    g_host.store(h);
}

}  // namespace host
