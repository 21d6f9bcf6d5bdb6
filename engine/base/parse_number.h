#pragma once
// std::from_chars for every arithmetic type, on C++ libraries whose
// from_chars has no floating-point overloads. Same contract: no leading
// space or '+', no hexadecimal, the end of the longest number in `ptr`,
// result_out_of_range (value untouched) when it does not fit.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace eng {

namespace parse_number_detail {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool startsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word) {
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    }
    return true;
}

// strtod takes more than from_chars does (space, '+', hexadecimal), and
// reads the locale's decimal point: it only ever sees the part that
// from_chars would read, with the point rewritten.
template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* body = p;
    bool nonZeroDigit = false;
    if (startsWithNoCase(p, last, "inf") || startsWithNoCase(p, last, "nan")) {
        const bool isNan = startsWithNoCase(p, last, "nan");
        p += 3;
        if (!isNan && startsWithNoCase(p, last, "inity")) p += 5;
        if (isNan && p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_'))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
    } else {
        bool digits = false;
        for (; p != last && isDigit(*p); ++p) {
            digits = true;
            nonZeroDigit |= *p != '0';
        }
        if (p != last && *p == '.') {
            ++p;
            for (; p != last && isDigit(*p); ++p) {
                digits = true;
                nonZeroDigit |= *p != '0';
            }
        }
        if (!digits) return invalid;
        if (p != last && (*p == 'e' || *p == 'E')) {
            const char* q = p + 1;
            if (q != last && (*q == '+' || *q == '-')) ++q;
            if (q != last && isDigit(*q)) {
                while (q != last && isDigit(*q))
                    ++q;
                p = q;
            }
        }
    }
    if (p == body) return invalid;

    std::string text(first, p);
    if (const char* point = std::localeconv()->decimal_point; point && std::string(point) != ".") {
        if (size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, point);
    }
    errno = 0;
    T parsed;
    if constexpr (std::is_same_v<T, float>) {
        parsed = std::strtof(text.c_str(), nullptr);
    } else {
        parsed = std::strtod(text.c_str(), nullptr);
    }
    // Too large, or so small that nothing of it is left; a subnormal result
    // still counts as a number.
    const bool isInfText = std::isinf(parsed) && !std::isdigit(static_cast<unsigned char>(*body));
    if (errno == ERANGE && ((std::isinf(parsed) && !isInfText) || (parsed == 0 && nonZeroDigit))) {
        return {p, std::errc::result_out_of_range};
    }
    value = parsed;
    return {p, std::errc()};
}

}  // namespace parse_number_detail

inline std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return parse_number_detail::parse(first, last, value);
}

inline std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return parse_number_detail::parse(first, last, value);
}

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return floatFromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

}  // namespace eng
