#include "engine/scene/cpp_class_name.h"

#include <cctype>
#include <string_view>

#include "engine/scene/node.h"

namespace eng {

namespace {

// Reads the compiler's name of a class as it spells plain names and names in
// namespaces or classes ("10HelloWorld", "N3eng6SpriteE"): a length, then
// that many characters. A general reader of those names would add more code
// to the page than the rest of the scene graph.
bool readSourceName(std::string_view& in, std::string& out) {
    size_t length = 0, digits = 0;
    while (digits < in.size() && std::isdigit(static_cast<unsigned char>(in[digits]))) {
        length = length * 10 + size_t(in[digits] - '0');
        if (length > in.size()) return false;
        ++digits;
    }
    if (digits == 0 || digits + length > in.size()) return false;
    std::string_view part = in.substr(digits, length);
    in.remove_prefix(digits + length);
    if (!out.empty()) out += "::";
    out += part.starts_with("_GLOBAL__N") ? std::string_view("(anonymous namespace)") : part;
    return true;
}

bool readClassName(std::string_view in, std::string& out) {
    if (in.starts_with("St")) {
        out = "std";
        in.remove_prefix(2);
        return readSourceName(in, out) && in.empty();
    }
    if (!in.starts_with('N')) return readSourceName(in, out) && in.empty();
    in.remove_prefix(1);
    if (in.starts_with("St")) {
        out = "std";
        in.remove_prefix(2);
    }
    while (!in.empty() && in.front() != 'E') {
        if (!readSourceName(in, out)) return false;
    }
    return in == "E" && !out.empty();
}

}  // namespace

std::string cppClassName(const std::type_info& type) {
    const char* raw = type.name();
    std::string name;
    return readClassName(raw, name) ? name : std::string(raw);
}

std::string cppClassName(const Node& node) {
    return cppClassName(typeid(node));
}

}  // namespace eng
