#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;

namespace eng {

// Open fonts by file and point size, shared by every label. A font that
// cannot be opened is logged once and remembered.
class FontCache {
public:
    static FontCache& instance();
    // Null when the font is missing or unreadable.
    _TTF_Font* font(const std::string& file, int pointSize);
    // Closes every font and forgets failures (the director's teardown).
    void clear();
    ~FontCache();

private:
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

}  // namespace eng
