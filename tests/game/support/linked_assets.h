#pragma once
// A temporary asset folder of links to every built asset, but for the files
// a test damages, leaves out or swaps; removed with the test.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/testing/harness.h"

namespace testing_support {

class LinkedAssets {
public:
    // `change` sees each built file and where it would be linked; it returns
    // true when it has dealt with the file itself.
    using Change =
        std::function<bool(const std::filesystem::path& built, const std::filesystem::path& here)>;
    explicit LinkedAssets(const Change& change) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "quorimbel-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        for (const fs::directory_entry& e :
             fs::directory_iterator(eng::Harness::defaultAssetDir())) {
            const fs::path here = path_ / e.path().filename();
            if (!change(e.path(), here)) fs::create_symlink(e.path(), here);
        }
    }
    ~LinkedAssets() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    LinkedAssets(const LinkedAssets&) = delete;
    LinkedAssets& operator=(const LinkedAssets&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
