/*
 * Repeats a failed save on a background thread until it succeeds or the object is destroyed.
 * request() starts that thread or, while it runs, only raises a counter that run() compares around
 * each attempt. mutex_ guards the flags, counter and thread handle.
 */
#include "engine/store/flush_retry.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

}  // namespace

FlushRetry::FlushRetry(std::function<bool()> attempt, Clock::duration first,
                       Clock::duration longest)
    : attempt_(std::move(attempt)), first_(first), longest_(longest) {}

FlushRetry::~FlushRetry() {
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        finished = std::move(thread_);
    }
    wake_.notify_all();
    // Joined outside the lock, which run() needs in order to end.
    if (finished.joinable()) finished.join();
}

void FlushRetry::request() {
    if (!kHasThreads || first_ <= Clock::duration::zero()) return;
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        if (running_ || stopping_) return;
        // The thread of the last round has ended or is ending: let it go.
        finished = std::move(thread_);
        running_ = true;
        thread_ = std::thread([this] { run(); });
    }
    if (finished.joinable()) finished.join();
}

void FlushRetry::run() {
    Clock::duration wait = first_;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (wake_.wait_for(lock, wait, [this] { return stopping_; })) break;
        const uint64_t seen = requests_;
        // Unlocked because a failing attempt may itself call request(), which takes mutex_.
        lock.unlock();
        const bool done = attempt_();
        lock.lock();
        if (stopping_) break;
        // A failure reported while this attempt ran is one more to retry.
        if (done && requests_ == seen) break;
        // From 250 ms up to 4000 ms the waits go 250, 500, 1000, 2000, 4000, 4000; a success
        // overtaken by a new request starts again at first_.
        wait = done ? first_ : std::min(wait * 2, longest_);
    }
    running_ = false;
}

}  // namespace eng
