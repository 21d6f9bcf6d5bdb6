#include "engine/store/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {
namespace {

std::string failure(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool writeAll(int fd, const char* data, size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool syncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = failure("open folder");
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); the rename is then as
    // durable as they make it.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) error = failure("fsync folder");
    ::close(fd);
    return ok;
}

// A new temporary file beside `path` holding `contents`, synced; its name in
// `temporary`. Nothing is left behind on failure.
bool writeTemporary(const std::string& path, const std::string& contents, std::string& temporary,
                    std::string& error) {
    temporary = temporaryPrefix(path) + "XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = failure("create temporary file");
        return false;
    }
    bool ok = writeAll(fd, contents.data(), contents.size());
    if (!ok) error = failure("write");
    if (ok && ::fsync(fd) != 0) {
        error = failure("fsync");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = failure("close");
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// A synced copy of `from` under the new name `to`, for file systems without
// hard links.
bool copyFile(const std::string& from, const std::string& to, std::string& error) {
    int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        error = failure("keep previous");
        return false;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char buffer[16384];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(out, buffer, static_cast<size_t>(n));
    }
    if (ok) ok = ::fsync(out) == 0;
    if (!ok) error = failure("keep previous");
    if (out >= 0 && ::close(out) != 0 && ok) {
        error = failure("keep previous");
        ok = false;
    }
    ::close(in);
    if (!ok && out >= 0) ::unlink(to.c_str());
    return ok;
}

// `path` also under `previousPath`, atomically replacing what was there.
// True with nothing done when `path` does not exist.
bool keepAsPrevious(const std::string& path, const std::string& previousPath,
                    const std::string& temporary, std::string& error) {
    const std::string kept = temporary + "-previous";
    if (::link(path.c_str(), kept.c_str()) != 0) {
        if (errno == ENOENT) return true;
        if (!copyFile(path, kept, error)) return false;
    }
    if (::rename(kept.c_str(), previousPath.c_str()) != 0) {
        error = failure("keep previous");
        ::unlink(kept.c_str());
        return false;
    }
    return true;
}

bool replace(const std::string& path, const std::string* previousPath, const std::string& contents,
             std::string& error) {
    std::string temporary;
    if (!writeTemporary(path, contents, temporary, error)) return false;
    // The new contents matter more than the old: when the old file cannot be
    // kept, the previous one stays as it was (an older generation) and the
    // replacement goes ahead.
    std::string ignored;
    if (previousPath) keepAsPrevious(path, *previousPath, temporary, ignored);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = failure("rename");
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folderOf(path), error);
}

}  // namespace

std::string temporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

bool replaceFileDurably(const std::string& path, const std::string& contents, std::string& error) {
    return replace(path, nullptr, contents, error);
}

bool replaceFileKeepingPrevious(const std::string& path, const std::string& previousPath,
                                const std::string& contents, std::string& error) {
    return replace(path, &previousPath, contents, error);
}

}  // namespace eng
