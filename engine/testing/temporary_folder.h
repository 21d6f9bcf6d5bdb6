#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when this goes; an empty path when none could be made.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace eng {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix) {
        std::error_code error;
        const std::filesystem::path system = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string pattern = (system / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace eng
