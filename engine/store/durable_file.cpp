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

bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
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

}  // namespace

std::string temporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

bool replaceFileDurably(const std::string& path, const std::string& contents, std::string& error) {
    std::string temporary = temporaryPrefix(path) + "XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = failure("create temporary file");
        return false;
    }
    bool ok = writeAll(fd, contents);
    if (!ok) error = failure("write");
    if (ok && ::fsync(fd) != 0) {
        error = failure("fsync");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = failure("close");
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = failure("rename");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    return syncFolder(folder.empty() ? "." : folder, error);
}

}  // namespace eng
