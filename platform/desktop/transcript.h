#pragma once
// The headless run's record of what happened: one line per event on standard
// output, stamped with the simulated time ("[12.350] log: ..."), and kept for
// the script's expectations. Safe from any thread.

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace desktop {

class Transcript {
public:
    // A null `out` prints nothing and only keeps the lines.
    explicit Transcript(std::FILE* out = stdout) : out_(out) {}

    // Simulated seconds that stamp the lines added from now on.
    void setClock(double seconds);
    double clock() const;

    // Writes "[time] kind: text".
    void add(const std::string& kind, const std::string& text);

    // Index of the first line after `after` (-1: from the start) whose
    // "kind: text" contains `needle`, or -1.
    long find(const std::string& needle, long after) const;
    size_t size() const;
    // Drops the lines kept so far, so that a long run's memory stays bounded.
    void forget();

private:
    std::FILE* out_;
    mutable std::mutex mutex_;
    double clock_ = 0;
    std::vector<std::string> lines_;  // "kind: text", without the stamp
};

}  // namespace desktop
