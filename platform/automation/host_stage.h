#pragma once
// What a platform with a screen shows when a headless run calls its host
// (the page's overlays). The game only ever sees the stand-in host's
// answers, so a run plays the same game wherever it is shown.

#include <string>

namespace automation {

class HostStage {
public:
    virtual ~HostStage() = default;
    // Every call of a host method, by its Java name.
    virtual void show(const std::string& javaName) = 0;
};

// Null: nothing is shown (the desktop's headless runs).
void setHostStage(HostStage* stage);
HostStage* hostStage();

}  // namespace automation
