#pragma once
#include <string>
#include <string_view>

namespace eng {

// Language part of a locale name, lower case: "de_DE.UTF-8" -> "de",
// "pt-BR" -> "pt". "C", "POSIX", empty or malformed names give "en".
std::string languageFromLocale(std::string_view locale);

}  // namespace eng
