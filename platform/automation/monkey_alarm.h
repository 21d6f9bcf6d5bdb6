#pragma once
// Makes sure a monkey run that dies or hangs still says which seed it was
// playing: a note written from a crash or sanitizer report, and a watchdog
// that ends a run whose frames stop.

#include <memory>
#include <string>

namespace automation {

// Sets the line written to standard error if the process dies of a signal or
// a sanitizer report; "" takes the handlers away again.
void setDyingNote(const std::string& note);

class MonkeyWatchdog {
public:
    // Ends the process with exit code 3 after writing `note` and what the
    // last beat said, when no beat comes for `patience` real seconds.
    MonkeyWatchdog(std::string note, double patience);
    ~MonkeyWatchdog();
    MonkeyWatchdog(const MonkeyWatchdog&) = delete;
    MonkeyWatchdog& operator=(const MonkeyWatchdog&) = delete;

    // The run goes on; `where` says where it is (screen, simulated minute).
    void beat(const std::string& where);

private:
    // Its own thread natively; nothing in the page.
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace automation
