#pragma once
#include <string>
#include <vector>

namespace eng {

// Where the game's files are found: each search folder in turn, then the
// name as given.
class AssetPaths {
public:
    static void setSearchPaths(std::vector<std::string> folders);
    static const std::vector<std::string>& searchPaths();
    // Full path of an existing file, or "" when it is found nowhere.
    static std::string fullPath(const std::string& file);
    static bool readFile(const std::string& file, std::vector<unsigned char>& out);
};

}  // namespace eng
