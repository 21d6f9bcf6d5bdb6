#include "engine/base/main_thread.h"

#include <atomic>
#include <thread>

namespace eng {
namespace {

std::atomic<std::thread::id>& mainThread() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void pinMainThread() {
    mainThread().store(std::this_thread::get_id());
}

bool isMainThread() {
    return mainThread().load() == std::this_thread::get_id();
}

}  // namespace eng
