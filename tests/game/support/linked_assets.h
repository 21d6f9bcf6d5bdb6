#pragma once
// A temporary asset folder of links to every built asset, but for the files
// a test damages, leaves out or swaps; removed with the test.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/testing/harness.h"
#include "engine/testing/temporary_folder.h"

namespace testing_support {

class LinkedAssets {
public:
    // `change` sees each built file and where it would be linked; it returns
    // true when it has dealt with the file itself.
    using Change =
        std::function<bool(const std::filesystem::path& built, const std::filesystem::path& here)>;
    explicit LinkedAssets(const Change& change) {
        namespace fs = std::filesystem;
        if (folder_.path().empty()) return;
        path_ = folder_.path();
        for (const fs::directory_entry& e :
             fs::directory_iterator(eng::Harness::defaultAssetDir())) {
            const fs::path here = path_ / e.path().filename();
            if (!change(e.path(), here)) fs::create_symlink(e.path(), here);
        }
    }
    LinkedAssets(const LinkedAssets&) = delete;
    LinkedAssets& operator=(const LinkedAssets&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    eng::TemporaryFolder folder_{"quorimbel-assets"};
    std::filesystem::path path_;
};

}  // namespace testing_support
