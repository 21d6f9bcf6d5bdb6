#pragma once
// A stand-in for the phone's host application layer, for the desktop's window
// and every headless run, behind the same interface that AdmobHelper calls:
//   "getScaleLevel"      answers the configured banner scale;
//   "extiDialog"         asks whether to leave; leaving ends the app;
//   "callRewardedVideo"  asks, watches or skips as configured; a watched
//                        video reports its reward 1 s later from another
//                        thread, as a phone's host may;
//   the others           are only reported.
// A method configured as missing is not found, as on a host without it.

#include <string>
#include <vector>

#include "platform/automation/options.h"
#include "platform/host.h"

namespace automation {

// What the host needs from the program around it.
class HostSurroundings {
public:
    virtual ~HostSurroundings() = default;
    // Every call of a host method, by its Java name.
    virtual void hostCalled(const std::string& javaName) = 0;
    // The exit dialog; true: Leave.
    virtual bool askLeave() = 0;
    // The offer of a rewarded video; true: watch it.
    virtual bool askWatchVideo() = 0;
    // Calls callCppMethod() from another thread `seconds` from now.
    virtual void rewardAfter(double seconds) = 0;
};

struct HostConfig {
    float bannerScale = 1.f;
    RewardMode reward = RewardMode::Skip;
    std::vector<std::string> missing;  // Java names
};

class StandInHost : public host::Host {
public:
    static constexpr double kRewardDelaySeconds = 1.0;

    StandInHost(HostConfig config, HostSurroundings& surroundings)
        : config_(std::move(config)), surroundings_(surroundings) {}

    bool getStaticMethodInfo(host::MethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const host::MethodInfo& info) override;
    float callStaticFloatMethod(const host::MethodInfo& info) override;
    void deleteLocalRef(void* /*classRef*/) override {}

private:
    bool isMissing(const std::string& name) const;
    void offerRewardedVideo();

    HostConfig config_;
    HostSurroundings& surroundings_;
    int classToken_ = 0;  // its address stands for the class reference
};

}  // namespace automation
