#include "engine/store/store_format.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_set>

namespace eng {
namespace {

constexpr std::string_view kHeader = "quorimbel-store 1\n";
constexpr std::string_view kChecksumPrefix = "crc ";

uint32_t checksum(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; feed long texts in pieces.
    while (!text.empty()) {
        auto piece = static_cast<uInt>(std::min<size_t>(text.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), piece);
        text.remove_prefix(piece);
    }
    return static_cast<uint32_t>(crc);
}

bool plain(unsigned char c) {
    return c > 0x20 && c < 0x7f && c != '%';
}

std::string escapeKey(const std::string& key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : key) {
        if (plain(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescapeKey(std::string_view text, std::string& key) {
    key.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (!plain(c)) return false;
            key += static_cast<char>(c);
            continue;
        }
        if (i + 2 >= text.size()) return false;
        int high = hexDigit(text[i + 1]);
        int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        key += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool parseRecord(std::string_view line, StoreRecord& record) {
    if (line.size() < 4 || line[1] != ' ') return false;
    char type = line[0];
    if (type != 'i' && type != 'b') return false;
    std::string_view rest = line.substr(2);
    size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    if (!unescapeKey(rest.substr(0, space), record.key)) return false;
    std::string_view value = rest.substr(space + 1);
    record.isBool = type == 'b';
    if (record.isBool) {
        if (value != "0" && value != "1") return false;
        record.number = value == "1";
        return true;
    }
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), record.number);
    return ec == std::errc() && end == value.data() + value.size();
}

}  // namespace

std::string encodeStoreLine(const StoreRecord& r) {
    std::string line = r.isBool ? "b " : "i ";
    line += escapeKey(r.key);
    line += ' ';
    line += r.isBool ? (r.number ? "1" : "0") : std::to_string(r.number);
    return line;
}

std::string encodeStore(std::vector<StoreRecord> records) {
    std::sort(records.begin(), records.end(),
              [](const StoreRecord& a, const StoreRecord& b) { return a.key < b.key; });
    std::string text(kHeader);
    for (const StoreRecord& r : records) {
        text += encodeStoreLine(r);
        text += '\n';
    }
    char line[32];
    std::snprintf(line, sizeof line, "%s%08x\n", kChecksumPrefix.data(),
                  static_cast<unsigned>(checksum(text)));
    return text + line;
}

bool decodeStore(std::string_view text, std::vector<StoreRecord>& records, std::string& error) {
    records.clear();
    if (text.substr(0, kHeader.size()) != kHeader) {
        error = "not a store file";
        return false;
    }
    if (text.empty() || text.back() != '\n') {
        error = "truncated";
        return false;
    }
    size_t lastLine = text.rfind('\n', text.size() - 2);
    std::string_view body = text.substr(0, lastLine + 1);
    std::string_view trailer = text.substr(lastLine + 1);
    if (body.size() < kHeader.size() ||
        trailer.substr(0, kChecksumPrefix.size()) != kChecksumPrefix ||
        trailer.size() != kChecksumPrefix.size() + 9) {
        error = "truncated";
        return false;
    }
    uint32_t stored = 0;
    std::string_view digits = trailer.substr(kChecksumPrefix.size(), 8);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), stored, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        error = "bad checksum line";
        return false;
    }
    if (stored != checksum(body)) {
        error = "checksum mismatch";
        return false;
    }
    return decodeStoreLines(body.substr(kHeader.size()), records, error);
}

bool decodeStoreLines(std::string_view lines, std::vector<StoreRecord>& records,
                      std::string& error) {
    records.clear();
    std::unordered_set<std::string> seen;
    while (!lines.empty()) {
        size_t newline = lines.find('\n');
        StoreRecord record;
        if (!parseRecord(lines.substr(0, newline), record) || !seen.insert(record.key).second) {
            error = "bad line";
            records.clear();
            return false;
        }
        records.push_back(std::move(record));
        lines.remove_prefix(newline == std::string_view::npos ? lines.size() : newline + 1);
    }
    return true;
}

std::vector<StoreRecord> decodeEachStoreLine(std::string_view lines,
                                             std::vector<std::string>& badLines) {
    std::vector<StoreRecord> records;
    std::unordered_set<std::string> seen;
    while (!lines.empty()) {
        size_t newline = lines.find('\n');
        std::string_view line = lines.substr(0, newline);
        StoreRecord record;
        if (!line.empty()) {
            if (parseRecord(line, record) && seen.insert(record.key).second)
                records.push_back(std::move(record));
            else
                badLines.emplace_back(line);
        }
        lines.remove_prefix(newline == std::string_view::npos ? lines.size() : newline + 1);
    }
    return records;
}

}  // namespace eng
