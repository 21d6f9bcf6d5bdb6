#include "platform/desktop/transcript.h"

namespace desktop {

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
    if (out_) {
        std::fprintf(out_, "[%.3f] %s\n", clock_, line.c_str());
        // Kept in step with anything else the process prints.
        std::fflush(out_);
    }
    lines_.push_back(std::move(line));
}

long Transcript::find(const std::string& needle, long after) const {
    std::lock_guard lock(mutex_);
    for (size_t i = after < 0 ? 0 : size_t(after) + 1; i < lines_.size(); ++i) {
        if (lines_[i].find(needle) != std::string::npos) return long(i);
    }
    return -1;
}

size_t Transcript::size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

void Transcript::forget() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace desktop
