/*
 * Keeps one unowned stage pointer, null until set, for the process.
 */
#include "platform/automation/host_stage.h"

namespace automation {

namespace {
HostStage* current = nullptr;
}

void setHostStage(HostStage* stage) {
    current = stage;
}

HostStage* hostStage() {
    return current;
}

}  // namespace automation
