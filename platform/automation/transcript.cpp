/*
 * Keeps a bounded window of log lines under one mutex, while line numbers go on counting from the
 * first line added. lines_[i] has the number i + dropped_, so whatever removes lines from the
 * front must raise dropped_ by as many.
 */
#include "platform/automation/transcript.h"

#include <algorithm>

namespace automation {

void Transcript::setClock(double seconds) {
    std::lock_guard lock(mutex_);
    clock_ = seconds;
}

double Transcript::clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void Transcript::add(const std::string& kind, const std::string& text) {
    std::lock_guard lock(mutex_);
    std::string line = kind + ": " + text;
    // Into the stream's buffer: a write to the system for each line would
    // cost more than a frame of the game does.
    if (out_) std::fprintf(out_, "[%.3f] %s\n", clock_, line.c_str());
    lines_.push_back(std::move(line));
    if (lines_.size() > keptLines_) {
        lines_.pop_front();
        ++dropped_;
    }
}

void Transcript::flush() {
    std::lock_guard lock(mutex_);
    if (out_) std::fflush(out_);
}

long Transcript::find(const std::string& needle, long after) const {
    std::lock_guard lock(mutex_);
    const size_t from = after < 0 ? 0 : size_t(after) + 1;
    for (size_t i = std::max(from, dropped_) - dropped_; i < lines_.size(); ++i) {
        if (lines_[i].find(needle) != std::string::npos) return long(i + dropped_);
    }
    return -1;
}

size_t Transcript::size() const {
    std::lock_guard lock(mutex_);
    return dropped_ + lines_.size();
}

void Transcript::forget() {
    std::lock_guard lock(mutex_);
    dropped_ += lines_.size();
    lines_.clear();
}

}  // namespace automation
