#include "engine/store/key_value_store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/after_flush.h"
#include "engine/store/durable_file.h"
#include "engine/store/flush_retry.h"
#include "engine/store/store_file_lock.h"
#include "engine/store/store_format.h"

namespace eng {
namespace {

constexpr const char* kTag = "store";
constexpr const char* kFileName = "store.kv";
// Far beyond any real store; a bigger file is not ours.
constexpr off_t kMaxFileSize = 16 << 20;
// A full disk gets space back at a moment nobody tells us: soon at first,
// then every few seconds.
constexpr std::chrono::milliseconds kFirstRetry(250);
constexpr std::chrono::milliseconds kLongestRetry(4000);

struct Instance {
    std::mutex mutex;
    std::unique_ptr<KeyValueStore> store;
    std::string folder;
};

Instance& instance() {
    static Instance i;
    return i;
}

std::string defaultFolder() {
    if (const char* env = std::getenv("QUORIMBEL_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("Quorimbel", "quorimbel")) {
        std::string folder = pref;
        SDL_free(pref);
        return folder;
    }
    logTagged(LogLevel::Warning, kTag, "no per-user data folder (%s): the store is kept in \".\"",
              SDL_GetError());
    return ".";
}

enum class ReadResult { Absent, Read, Unreadable };

ReadResult readWholeFile(const std::string& path, std::string& text, std::string& error) {
    // Never blocking: a FIFO or a device at the store's path must not hang the
    // launch. Only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Absent;
        error = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    struct stat info {};
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        result = ReadResult::Unreadable;
    } else if (info.st_size > kMaxFileSize) {
        error = "too large";
        result = ReadResult::Unreadable;
    } else {
        text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                result = ReadResult::Unreadable;
                break;
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    return result;
}

// Absent, or the records of an intact file, or damaged with the reason.
ReadResult readStoreFile(const std::string& path, std::vector<StoreRecord>& records,
                         std::string& error) {
    std::string text;
    ReadResult result = readWholeFile(path, text, error);
    if (result == ReadResult::Read && !decodeStore(text, records, error))
        result = ReadResult::Unreadable;
    return result;
}

// "<file>.corrupt-20240131-120000", with a counter when that name is taken.
std::string asideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    struct stat info {};
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves a damaged file out of the way, keeping it for whoever wants to look.
// What became of it, for the log line.
std::string moveAside(const std::string& path) {
    std::string aside = asideName(path);
    if (::rename(path.c_str(), aside.c_str()) == 0) return "moved aside to \"" + aside + "\"";
    return std::string("cannot be moved aside (") + std::strerror(errno) + ")";
}

// Leftovers of a flush that was cut short: never the store's contents. Only
// under the lock, which every writer holds while its temporary file exists.
void removeTemporaries(const std::string& path) {
    StoreFileLock lock(path);
    if (!lock.held()) return;
    std::filesystem::path file(path);
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::string prefix = std::filesystem::path(temporaryPrefix(path)).filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    Instance& i = instance();
    std::lock_guard lock(i.mutex);
    if (!i.store) {
        std::string folder = i.folder.empty() ? defaultFolder() : i.folder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            logTagged(LogLevel::Error, kTag, "cannot create the store folder \"%s\": %s",
                      folder.c_str(), ec.message().c_str());
        }
        i.store =
            std::make_unique<KeyValueStore>((std::filesystem::path(folder) / kFileName).string());
    }
    return i.store.get();
}

void KeyValueStore::setFolder(const std::string& folder) {
    Instance& i = instance();
    std::lock_guard lock(i.mutex);
    i.folder = folder;
}

void KeyValueStore::resetInstance() {
    std::unique_ptr<KeyValueStore> old;
    Instance& i = instance();
    std::lock_guard lock(i.mutex);
    old = std::move(i.store);
}

KeyValueStore::KeyValueStore(std::string filePath)
    : path_(std::move(filePath)), previousPath_(path_ + ".previous") {
    load();
    setRetryDelay(kFirstRetry);
}

KeyValueStore::~KeyValueStore() {
    std::unique_ptr<FlushRetry> retry;
    {
        std::lock_guard lock(retryMutex_);
        retry = std::move(retry_);
    }
    retry.reset();
    // The app is ending: one last try for what could not be saved. Silent:
    // at the very end of the process the log may be gone already.
    bool failing;
    {
        std::lock_guard lock(flushMutex_);
        failing = failing_;
        ending_ = true;
    }
    if (failing) flush();
}

void KeyValueStore::setRetryDelay(std::chrono::milliseconds first) {
    auto fresh = first.count() > 0 ? std::make_unique<FlushRetry>([this] { return flush(); }, first,
                                                                  std::max(first, kLongestRetry))
                                   : nullptr;
    {
        std::lock_guard lock(retryMutex_);
        std::swap(fresh, retry_);
    }
    // The old one ends outside the lock: its attempt may be asking for a retry.
}

void KeyValueStore::load() {
    removeTemporaries(path_);
    std::vector<StoreRecord> records;
    std::string error;
    ReadResult current = readStoreFile(path_, records, error);
    if (current != ReadResult::Read) {
        // The current file is damaged, or gone while the one before it is
        // there: falling back to that one costs at most the last flush.
        std::string fate;
        if (current == ReadResult::Unreadable) fate = moveAside(path_);
        std::string previousError;
        ReadResult previous = readStoreFile(previousPath_, records, previousError);
        if (previous != ReadResult::Read) records.clear();
        const char* outcome =
            previous == ReadResult::Read ? "using the previous one" : "starting empty";
        if (current == ReadResult::Unreadable) {
            logTagged(LogLevel::Error, kTag, "store file \"%s\" is unreadable (%s): %s, %s",
                      path_.c_str(), error.c_str(), fate.c_str(), outcome);
        } else if (previous == ReadResult::Read) {
            logTagged(LogLevel::Warning, kTag, "store file \"%s\" is missing: %s \"%s\"",
                      path_.c_str(), outcome, previousPath_.c_str());
        } else if (previous == ReadResult::Unreadable) {
            logTagged(LogLevel::Error, kTag,
                      "store file \"%s\" is missing and the previous one is unreadable (%s): %s",
                      path_.c_str(), previousError.c_str(), outcome);
        }
    }
    std::lock_guard lock(mutex_);
    for (StoreRecord& r : records)
        values_[std::move(r.key)] = Value{r.isBool, r.number};
}

int KeyValueStore::getIntegerForKey(const std::string& key) const {
    return getIntegerForKey(key, 0);
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number;
}

bool KeyValueStore::getBoolForKey(const std::string& key) const {
    return getBoolForKey(key, false);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number != 0;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    auto [it, added] = values_.try_emplace(key, Value{false, value});
    if (added || it->second.isBool || it->second.number != value) {
        it->second = Value{false, value};
        markChanged(key, false);
    }
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    std::lock_guard lock(mutex_);
    Value stored{true, value ? 1 : 0};
    auto [it, added] = values_.try_emplace(key, stored);
    if (added || !it->second.isBool || it->second.number != stored.number) {
        it->second = stored;
        markChanged(key, false);
    }
}

bool KeyValueStore::addBoolForKey(const std::string& key, bool value) {
    std::lock_guard lock(mutex_);
    bool added = values_.try_emplace(key, Value{true, value ? 1 : 0}).second;
    if (added) markChanged(key, true);
    return added;
}

void KeyValueStore::markChanged(const std::string& key, bool onlyIfAbsent) {
    Change& change = changed_[key];
    // A default set again is a value of its own.
    change.onlyIfAbsent = change.version == 0 ? onlyIfAbsent : change.onlyIfAbsent && onlyIfAbsent;
    change.version = ++version_;
}

void KeyValueStore::merge(const std::vector<StoreRecord>& records) {
    std::lock_guard lock(mutex_);
    mergeLocked(records);
    for (const StoreRecord& r : records)
        if (!changed_.count(r.key)) merged_[r.key] = ++version_;
}

void KeyValueStore::mergeLocked(const std::vector<StoreRecord>& records) {
    for (const StoreRecord& r : records) {
        auto change = changed_.find(r.key);
        if (change != changed_.end()) {
            if (!change->second.onlyIfAbsent) continue;
            changed_.erase(change);  // someone stored it: the default gives way
        }
        values_[r.key] = Value{r.isBool, r.number};
    }
}

std::vector<StoreRecord> KeyValueStore::records() const {
    std::lock_guard lock(mutex_);
    std::vector<StoreRecord> all;
    all.reserve(values_.size());
    for (const auto& [key, v] : values_)
        all.push_back(StoreRecord{key, v.isBool, v.number});
    return all;
}

bool KeyValueStore::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

bool KeyValueStore::flush() {
    // One flush at a time; each writes a snapshot taken after it got its turn,
    // so a flush that waited also carries every write made before it began.
    std::lock_guard flushLock(flushMutex_);
    {
        std::lock_guard lock(mutex_);
        if (changed_.empty()) return true;
    }
    StoreFileLock fileLock(path_);
    // What other processes wrote since this one last looked.
    std::vector<StoreRecord> onDisk;
    std::string error;
    const ReadResult disk = readStoreFile(path_, onDisk, error);
    std::vector<StoreRecord> records;
    std::vector<StoreChange> written;
    uint64_t version;
    {
        std::lock_guard lock(mutex_);
        if (disk == ReadResult::Read) {
            // What was merged since the last write is newer than the file.
            std::erase_if(onDisk,
                          [this](const StoreRecord& r) { return merged_.count(r.key) != 0; });
            mergeLocked(onDisk);
        }
        version = version_;
        records.reserve(values_.size());
        for (const auto& [key, v] : values_)
            records.push_back(StoreRecord{key, v.isBool, v.number});
        for (const auto& [key, change] : changed_) {
            const Value& v = values_.at(key);
            written.push_back(
                StoreChange{StoreRecord{key, v.isBool, v.number}, change.onlyIfAbsent});
        }
    }
    // The file on disk becomes the previous generation only when it is sound:
    // a damaged one must never push a good one out.
    const std::string contents = encodeStore(std::move(records));
    error.clear();
    const bool ok = disk == ReadResult::Read
                        ? replaceFileKeepingPrevious(path_, previousPath_, contents, error)
                        : replaceFileDurably(path_, contents, error);
    if (!ok) return reportFailure(error);
    {
        std::lock_guard lock(mutex_);
        std::erase_if(changed_, [version](const auto& c) { return c.second.version <= version; });
        std::erase_if(merged_, [version](const auto& m) { return m.second <= version; });
    }
    if (failing_ && !ending_) {
        logTagged(LogLevel::Info, kTag, "store file \"%s\" written after %d failed attempts",
                  path_.c_str(), failedAttempts_);
        failing_ = false;
        failedAttempts_ = 0;
        reportedFailures_.clear();
    }
    runStoreAfterFlush(written);
    return true;
}

bool KeyValueStore::reportFailure(const std::string& error) {
    // The values stay in memory and are tried again; each kind of failure is
    // reported once, not at every write.
    failing_ = true;
    ++failedAttempts_;
    if (reportedFailures_.insert(error).second && !ending_) {
        logTagged(LogLevel::Error, kTag, "cannot write store file \"%s\": %s", path_.c_str(),
                  error.c_str());
    }
    std::lock_guard lock(retryMutex_);
    if (retry_) retry_->request();
    return false;
}

}  // namespace eng
