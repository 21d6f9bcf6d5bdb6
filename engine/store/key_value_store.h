#pragma once
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace eng {

// The persistent typed key-value store. Reads come from memory (absent: 0 /
// false). flush() writes the whole store durably and atomically (temporary
// file, fsync, rename, fsync of the folder): a crash at any moment leaves the
// old or the new contents. The file it replaces is kept beside it as the
// previous generation ("<file>.previous"). A damaged or unreadable file is
// moved aside and logged, and the store starts from the previous generation
// (empty when there is none). When the file cannot be written the values hold
// in memory and the next flush tries again. Every operation is safe from any
// thread.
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

    int getIntegerForKey(const std::string& key) const;
    int getIntegerForKey(const std::string& key, int defaultValue) const;
    bool getBoolForKey(const std::string& key) const;
    bool getBoolForKey(const std::string& key, bool defaultValue) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;
    // Writes only when the key is absent, as one step: a write from another
    // thread in between is never overwritten. True when it wrote.
    bool addBoolForKey(const std::string& key, bool value);
    // False when the file could not be written (logged once per kind of
    // failure); a later flush writes it.
    bool flush();
    const std::string& filePath() const { return path_; }

private:
    void load();
    struct Value {
        bool isBool = false;
        int number = 0;
    };
    std::string path_;
    std::string previousPath_;
    mutable std::mutex mutex_;
    std::mutex flushMutex_;
    std::unordered_map<std::string, Value> values_;
    // Bumped by every change (under mutex_); a flush with nothing new since
    // the last written version has nothing to do (under flushMutex_).
    uint64_t version_ = 0;
    uint64_t flushedVersion_ = 0;
    // Under flushMutex_: whether the file at path_ is one this store read
    // intact or wrote, and the failures already logged.
    bool currentIsSound_ = false;
    std::set<std::string> reportedFailures_;
};

}  // namespace eng
