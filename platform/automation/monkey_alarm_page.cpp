// In the page there are no signals to catch and no thread to watch with: a
// dying page shows its error in the console, and whoever drives the page
// (the browser test) gives up on a run that stops answering.

#include "platform/automation/monkey_alarm.h"

namespace automation {

struct MonkeyWatchdog::Watch {};

void setDyingNote(const std::string&) {}

MonkeyWatchdog::MonkeyWatchdog(std::string, double) {}

MonkeyWatchdog::~MonkeyWatchdog() = default;

void MonkeyWatchdog::beat(const std::string&) {}

}  // namespace automation
