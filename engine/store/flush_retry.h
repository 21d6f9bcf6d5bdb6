#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

// Tries a failed save again on its own, on a thread of its own, waiting
// longer after each failure (`first`, doubled up to `longest`), until an
// attempt succeeds. request() after every failure; request() while it runs
// keeps it running. Ends, without a last attempt, when destroyed. Where there
// are no threads (the browser) it does nothing: the page retries there.
class FlushRetry {
public:
    using Clock = std::chrono::steady_clock;
    // `attempt` returns true when nothing is left to save.
    FlushRetry(std::function<bool()> attempt, Clock::duration first, Clock::duration longest);
    ~FlushRetry();
    FlushRetry(const FlushRetry&) = delete;
    FlushRetry& operator=(const FlushRetry&) = delete;

    void request();

private:
    void run();

    std::function<bool()> attempt_;
    const Clock::duration first_;
    const Clock::duration longest_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
    uint64_t requests_ = 0;
};

}  // namespace eng
