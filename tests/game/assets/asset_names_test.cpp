// Every file name the game's code loads must be among the generated assets,
// with every number a numbered pattern is used with.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/testing/harness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameSources = fs::path(QUORIMBEL_TEST_DATA) / ".." / ".." / "game";
const fs::path kAssets = eng::Harness::defaultAssetDir();

// Numbered patterns that do not run over items 1 to 10.
const std::map<std::string, std::pair<int, int>> kPatternRanges = {
    {"Language_title_%d.png", {1, 11}}, {"Language_%d.png", {1, 11}},
    {"Character-%d.png", {1, 5}},       {"Bird-%d.png", {1, 5}},
    {"Loading-%d.png", {1, 4}},         {"Play_Button_Anim_%d.png", {1, 5}},
};

std::set<std::string> namesInGameSources() {
    static const std::regex literal(R"re("([^"\\]+\.(png|mp3|plist|ttf))")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kGameSources)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

std::vector<std::string> expand(const std::string& name) {
    if (name.find("%d") == std::string::npos) return {name};
    auto range = std::pair{1, 10};
    if (auto it = kPatternRanges.find(name); it != kPatternRanges.end()) range = it->second;
    std::vector<std::string> out;
    for (int i = range.first; i <= range.second; ++i) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, name.c_str(), i);
        out.emplace_back(buffer);
    }
    return out;
}

}  // namespace

TEST(AssetNames, EveryFileTheGameLoadsIsGenerated) {
    const auto names = namesInGameSources();
    ASSERT_GT(names.size(), 20u) << "no asset names found under " << kGameSources;
    std::vector<std::string> missing;
    for (const auto& pattern : names) {
        for (const auto& file : expand(pattern)) {
            if (!fs::exists(kAssets / file)) missing.push_back(file);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing";
    for (const auto& file : missing)
        ADD_FAILURE() << "missing asset: " << file;
}

TEST(AssetNames, ManifestListsEveryGeneratedFile) {
    std::ifstream manifest(kAssets / "manifest.txt");
    ASSERT_TRUE(manifest) << "no manifest in " << kAssets;
    std::set<std::string> listed;
    for (std::string line; std::getline(manifest, line);) {
        listed.insert(line.substr(0, line.find('\t')));
    }
    for (const auto& pattern : namesInGameSources()) {
        for (const auto& file : expand(pattern)) {
            if (fs::exists(kAssets / file)) {
                EXPECT_TRUE(listed.count(file)) << file;
            }
        }
    }
}
