#pragma once
// Tells the page the game's language, so that its own overlays speak it:
// the one chosen in the language overlay, else the browser's where the game
// has it, else English.

#include <string>
#include <string_view>

namespace web {

// A two-letter code: `stored` is the key "set_language" (1 to 11, the
// buttons of the language overlay), `device` the browser's language.
std::string_view gameLanguage(int stored, std::string_view device);

class PageLanguage {
public:
    // Cheap enough for every frame: the page hears only of a change.
    void update();

private:
    std::string told_;
};

}  // namespace web
