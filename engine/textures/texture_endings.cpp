#include "engine/textures/texture_endings.h"

#include <map>
#include <mutex>

namespace eng::textureEndings {

namespace {

struct Listeners {
    std::mutex mutex;
    std::map<int, std::function<void(uint64_t)>> byHandle;
    int next = 0;
};

Listeners& listeners() {
    static Listeners all;
    return all;
}

}  // namespace

int subscribe(std::function<void(uint64_t)> listener) {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    l.byHandle[++l.next] = std::move(listener);
    return l.next;
}

void unsubscribe(int handle) {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    l.byHandle.erase(handle);
}

void ended(uint64_t textureId) {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    for (auto& entry : l.byHandle)
        entry.second(textureId);
}

}  // namespace eng::textureEndings
