#pragma once
#include <string>

namespace eng {

// Holds the lock file beside the store for as long as it lives, so that two
// processes on one folder never read and replace the store at the same time.
// It waits a few seconds at most: a process that holds the lock that long is
// stuck, and saving without the lock beats not saving. A lock file that
// cannot be opened (an unwritable folder) is no lock: held() says so.
class StoreFileLock {
public:
    explicit StoreFileLock(const std::string& storePath);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace eng
