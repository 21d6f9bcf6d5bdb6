#pragma once
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace eng {

// One value of a flat XML property-list dictionary. Nested containers are
// kept only as `Other`, so callers can skip them.
struct PlistValue {
    enum class Type { Real, Integer, String, True, False, Other };
    Type type = Type::Other;
    std::string text;
};

// Key to value; a repeated key keeps its last value.
using PlistDict = std::unordered_map<std::string, PlistValue>;

// Reads the top-level <dict> of an XML property list. False, with the
// reason, for binary property lists, broken XML, or a dictionary whose keys
// and values do not alternate. Document type declarations are never fetched.
bool readPlistDict(std::span<const unsigned char> bytes, PlistDict& out, std::string& error);

// A scalar as a number, whatever tag it was written with and whatever the
// locale: reals, integers, numeric strings, booleans (<true/>, "true", 0/1).
// Empty for anything else, including NaN and infinities.
std::optional<double> plistNumber(const PlistValue& value);

}  // namespace eng
