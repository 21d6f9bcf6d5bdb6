#include "engine/textures/asset_paths.h"

#include <cstdio>
#include <filesystem>
#include <iterator>

namespace eng {

namespace {

std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void AssetPaths::setSearchPaths(std::vector<std::string> list) {
    folders() = std::move(list);
}

const std::vector<std::string>& AssetPaths::searchPaths() {
    return folders();
}

std::string AssetPaths::fullPath(const std::string& file) {
    if (file.empty()) return {};
    const std::filesystem::path name(file);
    if (name.is_relative()) {
        for (const std::string& folder : folders()) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            if (isFile(candidate)) return candidate.string();
        }
    }
    return isFile(name) ? file : std::string();
}

bool AssetPaths::readFile(const std::string& file, std::vector<unsigned char>& out) {
    const std::string path = fullPath(file);
    if (path.empty()) return false;
    // C's files, not streams: streams bring the whole locale machinery into
    // the browser's download.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    out.clear();
    unsigned char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        out.insert(out.end(), buf, buf + n);
    const bool ok = !std::ferror(in);
    std::fclose(in);
    return ok;
}

}  // namespace eng
