#pragma once
// A host for tests: it has the static methods of the game's activity class
// that every host has (platform/sdl_shared/host_methods.h), records every call by its Java method
// name, answers "getScaleLevel" with what the test sets, and can lack any method. Lookups only
// succeed for the real class path and the right signature, as on a phone. Safe from any thread.

#include <mutex>
#include <string>
#include <vector>

#include "platform/host.h"

namespace testing_support {

class RecordingHost : public host::Host {
public:
    static constexpr const char* kClassPath = "com/zephyrinestudio/quorimbel/AppActivity";

    // "getScaleLevel" answers these in turn, then repeats the last (1.0 when
    // none is set).
    void setScaleLevel(float answer) { setScaleLevels({answer}); }
    void setScaleLevels(std::vector<float> answers);
    // The host lacks this method (Java name): lookups fail.
    void setMissing(const std::string& javaName);

    // Methods called, by Java name, in order.
    std::vector<std::string> calls() const;
    size_t callCount(const std::string& javaName) const;
    // Every lookup, found or not, as "name signature".
    std::vector<std::string> lookups() const;
    // Class references handed out by lookups and not released yet.
    int openClassRefs() const;
    void clearCalls();

    bool getStaticMethodInfo(host::MethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const host::MethodInfo& info) override;
    float callStaticFloatMethod(const host::MethodInfo& info) override;
    void deleteLocalRef(void* classRef) override;

private:
    void record(const host::MethodInfo& info);

    mutable std::mutex mutex_;
    std::vector<float> scaleAnswers_;
    size_t nextAnswer_ = 0;
    std::vector<std::string> missing_;
    std::vector<std::string> calls_;
    std::vector<std::string> lookups_;
    int openRefs_ = 0;
    int classToken_ = 0;  // its address is the class reference
};

}  // namespace testing_support
