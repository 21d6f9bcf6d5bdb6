#include "engine/particles/base64.h"

#include <array>
#include <cstdint>

namespace eng {

namespace {

constexpr int kInvalid = -1;
constexpr int kSkip = -2;

constexpr std::array<int8_t, 256> makeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t)
        v = kInvalid;
    for (int i = 0; i < 26; ++i) {
        t['A' + i] = int8_t(i);
        t['a' + i] = int8_t(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        t['0' + i] = int8_t(52 + i);
    t['+'] = 62;
    t['/'] = 63;
    for (char c : {' ', '\t', '\n', '\r', '\f', '\v'})
        t[uint8_t(c)] = kSkip;
    return t;
}

constexpr auto kTable = makeTable();

}  // namespace

bool decodeBase64(std::string_view text, std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;  // sextets in `bits`
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = kTable[c];
        if (value == kSkip) continue;
        if (value == kInvalid || padding > 0) {
            error = "invalid base64 character at offset " + std::to_string(i);
            return false;
        }
        bits = (bits << 6) | uint32_t(value);
        if (++held == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            held = 0;
        }
    }
    // A lone sextet cannot hold a byte: the data was cut off.
    if (held == 1 || padding > 2) {
        error = "base64 data is truncated";
        return false;
    }
    if (held == 2) out.push_back(uint8_t(bits >> 4));
    if (held == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return true;
}

}  // namespace eng
