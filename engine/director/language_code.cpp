#include "engine/director/language_code.h"

#include <cctype>

namespace eng {

std::string languageFromLocale(std::string_view locale) {
    size_t end = locale.find_first_of("_.@-");
    std::string_view language = locale.substr(0, end);
    if (language.size() < 2 || language.size() > 3) return "en";
    std::string code;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace eng
