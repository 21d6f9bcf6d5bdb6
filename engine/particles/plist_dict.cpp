/*
 * Reads the top level of an XML property list into a flat dictionary of tagged text, and turns
 * such values into numbers on request. Reading checks only the structure, that each key is
 * followed by one value. Whether a value makes sense as a number is left to plistNumber, so one
 * bad value does not spoil the rest of the dictionary.
 */
#include "engine/particles/plist_dict.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

#include "engine/base/parse_number.h"

namespace eng {

namespace {

// Tags are matched exactly, case included. Containers and any other tag become Other, which has no
// text and no number.
PlistValue::Type typeOfTag(std::string_view tag) {
    using T = PlistValue::Type;
    if (tag == "real") return T::Real;
    if (tag == "integer") return T::Integer;
    if (tag == "string") return T::String;
    if (tag == "true") return T::True;
    if (tag == "false") return T::False;
    return T::Other;
}

// All character data of an element, so a string split by a comment or a
// CDATA section still reads whole.
std::string textOf(const pugi::xml_node& node) {
    // Only direct children are joined, untrimmed, so text inside nested elements is left out.
    std::string text;
    for (const pugi::xml_node& part : node.children())
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
    return text;
}

std::string_view trimmed(std::string_view s) {
    const char* space = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(space);
    // Blank input returns here, since substr would throw when given npos as its start.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

bool readPlistDict(std::span<const unsigned char> bytes, PlistDict& out, std::string& error) {
    // Clearing first drops old entries. After a failure `out` may still hold the pairs read before
    // the error.
    out.clear();
    static const char binaryMagic[] = "bplist";
    // The length is tested first, so memcmp never reads past a short buffer.
    if (bytes.size() >= 6 && std::memcmp(bytes.data(), binaryMagic, 6) == 0) {
        error = "binary property lists are not supported";
        return false;
    }
    pugi::xml_document doc;
    // Default parsing skips the DOCTYPE without resolving anything it names.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        error = std::string("not valid XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    pugi::xml_node dict = doc.document_element();
    // A bare <dict> as the root is accepted too. A <plist> without one yields a null node, which
    // the next test catches.
    if (std::strcmp(dict.name(), "plist") == 0) dict = dict.child("dict");
    if (!dict || std::strcmp(dict.name(), "dict") != 0) {
        error = "no <plist><dict> at the top";
        return false;
    }
    std::string key;
    bool haveKey = false;
    // Alternates between two states: without a pending key only <key> is accepted, with one only a
    // value. Nested containers take one step as a single value, because their children are not
    // visited.
    for (const pugi::xml_node& node : dict.children()) {
        // Comments and stray text between elements do not disturb the alternation.
        if (node.type() != pugi::node_element) continue;
        const std::string_view tag = node.name();
        if (!haveKey) {
            if (tag != "key") {
                error = "expected <key> but found <" + std::string(tag) + ">";
                return false;
            }
            key = textOf(node);
            haveKey = true;
            continue;
        }
        if (tag == "key") {
            error = "key \"" + key + "\" has no value";
            return false;
        }
        PlistValue value;
        value.type = typeOfTag(tag);
        if (value.type != PlistValue::Type::Other) value.text = textOf(node);
        out[key] = std::move(value);
        haveKey = false;
    }
    // The last key may still be waiting for its value when the elements run out. An empty
    // dictionary passes.
    if (haveKey) {
        error = "key \"" + key + "\" has no value";
        return false;
    }
    return true;
}

std::optional<double> plistNumber(const PlistValue& value) {
    using T = PlistValue::Type;
    if (value.type == T::True) return 1.0;
    if (value.type == T::False) return 0.0;
    if (value.type == T::Other) return std::nullopt;
    std::string_view s = trimmed(value.text);
    // Words count only inside <string>, so <real>yes</real> is not a number.
    if (value.type == T::String) {
        if (s == "true" || s == "YES" || s == "yes") return 1.0;
        if (s == "false" || s == "NO" || s == "no") return 0.0;
    }
    // A leading plus is removed before parsing, so "+5" reads as 5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double number = 0;
    const auto [end, ec] = eng::fromChars(s.data(), s.data() + s.size(), number);
    // The whole text must be used up: "12" passes, while "12px" stops early and is refused.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace eng
