#pragma once
// The headless run's record of what happened: one line per event on standard
// output, stamped with the simulated time ("[12.350] log: ..."), and kept for
// the script's expectations. Safe from any thread.
//
// Only the newest lines are kept (a long run logs several lines a frame, for
// hours); line numbers still count from the first line ever added. Output is
// buffered: flush() hands it on.

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace automation {

class Transcript {
public:
    static constexpr size_t kKeptLines = size_t(1) << 16;

    // A null `out` prints nothing and only keeps the lines.
    explicit Transcript(std::FILE* out = stdout, size_t keptLines = kKeptLines)
        : out_(out), keptLines_(keptLines) {}
    ~Transcript() { flush(); }

    // Simulated seconds that stamp the lines added from now on.
    void setClock(double seconds);
    double clock() const;

    // Writes "[time] kind: text".
    void add(const std::string& kind, const std::string& text);

    // Index of the first kept line after `after` (-1: from the start) whose
    // "kind: text" contains `needle`, or -1.
    long find(const std::string& needle, long after) const;
    // Lines added so far, kept or not.
    size_t size() const;
    // Drops the lines kept so far, so that a long run's memory stays bounded.
    void forget();
    // Writes out what is buffered.
    void flush();

private:
    std::FILE* out_;
    size_t keptLines_;
    mutable std::mutex mutex_;
    double clock_ = 0;
    std::deque<std::string> lines_;  // "kind: text", without the stamp
    size_t dropped_ = 0;             // lines no longer kept, before lines_[0]
};

}  // namespace automation
