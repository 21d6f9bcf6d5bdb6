#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store/store_format.h"

namespace eng {

class FlushRetry;

// The persistent typed key-value store. Reads come from memory (absent: 0 /
// false). flush() writes the store durably and atomically (temporary file,
// fsync, rename, fsync of the folder): a crash at any moment leaves the old or
// the new contents. The file it replaces is kept beside it as the previous
// generation ("<file>.previous"). A damaged or unreadable file is moved aside
// and logged, and the store starts from the previous generation (empty when
// there is none).
//
// Several processes may share one file. A flush holds a lock file beside it
// ("<file>.lock"), reads what the others wrote, lays over it the keys this
// store changed since its last write, and writes the result; the other keys
// take the values read. So a key changed by one process is never set back by
// another, and the one that wrote a key last wins it.
//
// When the file cannot be written the values hold in memory, and the flush
// is tried again on its own, sooner and then more rarely, until it succeeds;
// each kind of failure is logged once, and the recovery once. Every operation
// is safe from any thread.
class KeyValueStore {
public:
    // The process's store, in the folder given by setFolder (or the desktop's
    // per-user data folder when none was set).
    static KeyValueStore* getInstance();
    // Chooses the folder for the instance; takes effect on the next
    // getInstance() after resetInstance() or before the first.
    static void setFolder(const std::string& folder);
    static void resetInstance();

    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getIntegerForKey(const std::string& key) const;
    int getIntegerForKey(const std::string& key, int defaultValue) const;
    bool getBoolForKey(const std::string& key) const;
    bool getBoolForKey(const std::string& key, bool defaultValue) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;
    // Writes only when the key is absent, as one step: a write from another
    // thread in between is never overwritten. True when it wrote. It stays a
    // default: a flush that finds the key written by another process takes
    // that value instead.
    bool addBoolForKey(const std::string& key, bool value);
    // False when the file could not be written (logged once per kind of
    // failure); it is tried again on its own, and by the next flush.
    bool flush();
    const std::string& filePath() const { return path_; }

    // Values stored elsewhere (another tab, another process): each key this
    // store has not changed since its last write takes the value given. They
    // are newer than this store's file: its next flush keeps them.
    void merge(const std::vector<StoreRecord>& records);
    // Every key and value in memory.
    std::vector<StoreRecord> records() const;
    // How soon a failed flush is first tried again on its own (doubling up to
    // a few seconds); zero: only by the next flush.
    void setRetryDelay(std::chrono::milliseconds first);

private:
    struct Value {
        bool isBool = false;
        int number = 0;
    };
    // A key this store changed and has not written yet.
    struct Change {
        uint64_t version = 0;
        bool onlyIfAbsent = false;
    };
    void load();
    void markChanged(const std::string& key, bool onlyIfAbsent);
    void mergeLocked(const std::vector<StoreRecord>& records);
    bool reportFailure(const std::string& error);

    std::string path_;
    std::string previousPath_;
    mutable std::mutex mutex_;
    std::mutex flushMutex_;
    // Under mutex_: the values, the keys changed since they were last
    // written, and a counter bumped by every change.
    std::unordered_map<std::string, Value> values_;
    std::unordered_map<std::string, Change> changed_;
    // Keys merged since the last write, whose value the file lacks, with the
    // counter's value when they came.
    std::unordered_map<std::string, uint64_t> merged_;
    uint64_t version_ = 0;
    // Under flushMutex_: the failures already logged since the last write.
    std::set<std::string> reportedFailures_;
    bool failing_ = false;
    int failedAttempts_ = 0;
    bool ending_ = false;
    std::mutex retryMutex_;
    std::unique_ptr<FlushRetry> retry_;  // under retryMutex_
};

}  // namespace eng
