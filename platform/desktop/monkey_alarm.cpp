#include "platform/desktop/monkey_alarm.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORIMBEL_HAS_SANITIZER_HOOK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORIMBEL_HAS_SANITIZER_HOOK 1
#endif
#ifdef QUORIMBEL_HAS_SANITIZER_HOOK
#include <sanitizer/common_interface_defs.h>
#endif

namespace desktop {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
char dyingNote[512];
size_t dyingNoteLength = 0;

void writeNote() {
    if (dyingNoteLength == 0) return;
    ssize_t ignored = write(STDERR_FILENO, dyingNote, dyingNoteLength);
    (void)ignored;
}

void onFatalSignal(int signal) {
    writeNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void setDyingNote(const std::string& note) {
    dyingNoteLength = std::min(note.size(), sizeof dyingNote);
    std::memcpy(dyingNote, note.data(), dyingNoteLength);
#ifdef QUORIMBEL_HAS_SANITIZER_HOOK
    __sanitizer_set_death_callback(dyingNoteLength ? writeNote : nullptr);
#endif
    for (int signal : kSignals)
        std::signal(signal, dyingNoteLength ? onFatalSignal : SIG_DFL);
}

MonkeyWatchdog::MonkeyWatchdog(std::string note, double patience)
    : note_(std::move(note)), patience_(patience), thread_([this] { watch(); }) {}

MonkeyWatchdog::~MonkeyWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void MonkeyWatchdog::beat(const std::string& where) {
    std::lock_guard lock(mutex_);
    ++beats_;
    where_ = where;
}

void MonkeyWatchdog::watch() {
    std::unique_lock lock(mutex_);
    long seen = -1;
    while (!stopping_) {
        if (beats_ == seen) {
            std::fprintf(stderr, "%s: no frame for %.0f s, hung at %s\n", note_.c_str(), patience_,
                         where_.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
        seen = beats_;
        wake_.wait_for(lock, std::chrono::duration<double>(patience_),
                       [this] { return stopping_; });
    }
}

}  // namespace desktop
