#include "tests/game/support/recording_host.h"

#include <algorithm>
#include <string_view>

#include "platform/sdl_shared/host_methods.h"

namespace testing_support {
namespace {

using sdl_shared::HostMethod;

const HostMethod* methodOf(const host::MethodInfo& info) {
    return static_cast<const HostMethod*>(info.methodId);
}

}  // namespace

void RecordingHost::setScaleLevels(std::vector<float> answers) {
    std::lock_guard lock(mutex_);
    scaleAnswers_ = std::move(answers);
    nextAnswer_ = 0;
}

void RecordingHost::setMissing(const std::string& javaName) {
    std::lock_guard lock(mutex_);
    missing_.push_back(javaName);
}

std::vector<std::string> RecordingHost::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

size_t RecordingHost::callCount(const std::string& javaName) const {
    std::lock_guard lock(mutex_);
    return std::count(calls_.begin(), calls_.end(), javaName);
}

std::vector<std::string> RecordingHost::lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

int RecordingHost::openClassRefs() const {
    std::lock_guard lock(mutex_);
    return openRefs_;
}

void RecordingHost::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    lookups_.clear();
}

bool RecordingHost::getStaticMethodInfo(host::MethodInfo& info, const char* classPath,
                                        const char* methodName, const char* signature) {
    std::lock_guard lock(mutex_);
    lookups_.push_back(std::string(methodName) + " " + signature);
    if (std::string_view(classPath) != kClassPath) return false;
    if (std::find(missing_.begin(), missing_.end(), methodName) != missing_.end()) return false;
    const HostMethod* method = sdl_shared::findHostMethod(methodName);
    if (!method || method->signature != signature) return false;
    info.classRef = &classToken_;
    info.methodId = const_cast<HostMethod*>(method);
    ++openRefs_;
    return true;
}

void RecordingHost::record(const host::MethodInfo& info) {
    calls_.emplace_back(methodOf(info)->name);
}

void RecordingHost::callStaticVoidMethod(const host::MethodInfo& info) {
    std::lock_guard lock(mutex_);
    record(info);
}

float RecordingHost::callStaticFloatMethod(const host::MethodInfo& info) {
    std::lock_guard lock(mutex_);
    record(info);
    if (scaleAnswers_.empty()) return 1.0f;
    const float answer = scaleAnswers_[std::min(nextAnswer_, scaleAnswers_.size() - 1)];
    ++nextAnswer_;
    return answer;
}

void RecordingHost::deleteLocalRef(void* classRef) {
    std::lock_guard lock(mutex_);
    if (classRef == &classToken_) --openRefs_;
}

}  // namespace testing_support
