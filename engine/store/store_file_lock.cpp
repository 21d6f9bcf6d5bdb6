/*
 * Takes an exclusive flock on the ".lock" file by polling without blocking, so that the wait can
 * end after about three seconds; closing the descriptor gives the lock up, and the file itself
 * stays on disk.
 */
#include "engine/store/store_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace eng {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(3);
constexpr auto kPoll = std::chrono::milliseconds(1);

}  // namespace

StoreFileLock::StoreFileLock(const std::string& storePath) {
    fd_ = ::open((storePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // Held elsewhere or interrupted by a signal: try again. Any other error ends the attempt
        // at once.
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() > giveUp) return;
        std::this_thread::sleep_for(kPoll);
    }
}

StoreFileLock::~StoreFileLock() {
    // Closing the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
