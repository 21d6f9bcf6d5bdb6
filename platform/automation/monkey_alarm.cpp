/*
 * Leaves a last message on standard error when a run crashes or hangs. setDyingNote copies the
 * message into a fixed buffer and installs handlers that write it out from there. The watchdog has
 * its own thread, which compares a beat counter once per patience period and ends the process if
 * the count stands still. beat and that thread share the counter and the place text under one
 * mutex.
 */
#include "platform/automation/monkey_alarm.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

namespace automation {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
char dyingNote[512];
size_t dyingNoteLength = 0;

// Runs inside signal handlers, so it keeps to write() on a prepared buffer: stdio and allocation
// could deadlock there.
void writeNote() {
    if (dyingNoteLength == 0) return;
    ssize_t ignored = write(STDERR_FILENO, dyingNote, dyingNoteLength);
    (void)ignored;
}

void onFatalSignal(int signal) {
    writeNote();
    // With the default action back, the raised signal ends the process with its usual status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void setDyingNote(const std::string& note) {
    // Longer notes are cut at 512 bytes; the length is kept because no terminator is stored.
    dyingNoteLength = std::min(note.size(), sizeof dyingNote);
    std::memcpy(dyingNote, note.data(), dyingNoteLength);
#ifdef QUORIMBEL_HAS_SANITIZER_HOOK
    __sanitizer_set_death_callback(dyingNoteLength ? writeNote : nullptr);
#endif
    for (int signal : kSignals)
        std::signal(signal, dyingNoteLength ? onFatalSignal : SIG_DFL);
}

struct MonkeyWatchdog::Watch {
    Watch(std::string note, double patience)
        : note(std::move(note)), patience(patience), thread([this] { run(); }) {}
    ~Watch() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void run() {
        std::unique_lock lock(mutex);
        // -1 differs from the initial 0 beats, so the first pass cannot fire.
        long seen = -1;
        while (!stopping) {
            if (beats == seen) {
                std::fprintf(stderr, "%s: no frame for %.0f s, hung at %s\n", note.c_str(),
                             patience, where.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
            seen = beats;
            // Beats do not wake this wait. With a patience of 120 s, a hang is reported 120 to 240
            // s after the last beat.
            wake.wait_for(lock, std::chrono::duration<double>(patience),
                          [this] { return stopping; });
        }
    }

    std::string note;
    double patience;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    long beats = 0;
    std::string where;
    std::thread thread;  // last: it starts when all the rest is ready
};

MonkeyWatchdog::MonkeyWatchdog(std::string note, double patience)
    : watch_(std::make_unique<Watch>(std::move(note), patience)) {}

MonkeyWatchdog::~MonkeyWatchdog() = default;

void MonkeyWatchdog::beat(const std::string& where) {
    std::lock_guard lock(watch_->mutex);
    ++watch_->beats;
    watch_->where = where;
}

}  // namespace automation
