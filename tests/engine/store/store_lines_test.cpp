// Records kept one per entry elsewhere (the browser's storage): a record the
// store cannot read is left out alone, and every other key still comes in.

#include <gtest/gtest.h>

#include "engine/store/store_format.h"

TEST(StoreLines, EachBadRecordIsLeftOutAlone) {
    const char* bad[] = {
        "b caf\xc3\xa9 1",    // a key the store would have escaped
        "i temp 4294967296",  // beyond 32 bits
        "b sound 2",          // a switch is 0 or 1
        "x dress[2] 1",       // no such kind
        "i set_language",     // no value
        "b hair[4] 1",        // a key twice: the first one holds
    };
    std::string text = "b hair[4] 1\n";
    for (const char* line : bad)
        text += std::string(line) + "\n";
    text += "i set_language 3";  // the last line needs no line end

    std::vector<std::string> left;
    std::vector<eng::StoreRecord> records = eng::decodeEachStoreLine(text, left);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, "hair[4]");
    EXPECT_EQ(records[1].key, "set_language");
    EXPECT_EQ(records[1].number, 3);
    EXPECT_EQ(left, std::vector<std::string>(std::begin(bad), std::end(bad)));
}
