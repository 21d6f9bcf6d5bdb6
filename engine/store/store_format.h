#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The store's file: a header line, one line per key ("i key value" or
// "b key 0|1", keys percent-escaped) and a last line with the CRC-32 of all
// that precedes it, so a torn or damaged file is recognised, never half read.
struct StoreRecord {
    std::string key;
    bool isBool = false;
    int number = 0;
};

std::string encodeStore(std::vector<StoreRecord> records);
// One record's line, without its line end ("b dress[2] 1").
std::string encodeStoreLine(const StoreRecord& record);
// Record lines without the header and checksum (as another medium keeps
// them); false with the reason at the first bad line.
bool decodeStoreLines(std::string_view lines, std::vector<StoreRecord>& records,
                      std::string& error);
// Record lines one by one, as another medium keeps them, where one bad line
// must not hide the others: the good records, and the lines that are not.
std::vector<StoreRecord> decodeEachStoreLine(std::string_view lines,
                                             std::vector<std::string>& badLines);
// False with the reason when the text is not a complete, intact store file.
bool decodeStore(std::string_view text, std::vector<StoreRecord>& records, std::string& error);

}  // namespace eng
