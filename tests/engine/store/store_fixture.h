#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/temporary_folder.h"

namespace fs = std::filesystem;

// A fresh folder per test and the log lines written meanwhile.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        temporary = std::make_unique<eng::TemporaryFolder>("quorimbel-store");
        folder = temporary->path();
        ASSERT_FALSE(folder.empty());
        eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& text) {
            std::lock_guard lock(logMutex);
            logs.push_back(text);
        });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::KeyValueStore::resetInstance();
        eng::KeyValueStore::setFolder("");
        temporary.reset();
    }

    std::string file() const { return (fs::path(folder) / "store.kv").string(); }
    std::vector<std::string> takeLogs() {
        std::lock_guard lock(logMutex);
        return std::exchange(logs, {});
    }
    // Without the lock file, which holds no data.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() != "store.kv.lock") names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::unique_ptr<eng::TemporaryFolder> temporary;
    std::string folder;
    std::mutex logMutex;
    std::vector<std::string> logs;
};
