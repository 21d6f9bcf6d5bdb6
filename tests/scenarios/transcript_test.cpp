#include "platform/automation/transcript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace automation {
namespace {

std::string written(std::FILE* file) {
    std::rewind(file);
    std::string all;
    for (int c; (c = std::fgetc(file)) != EOF;)
        all += char(c);
    return all;
}

// A long run keeps only its newest lines, but every line is written out and
// line numbers go on counting from the first, so expectations that look
// ahead of their last match behave as before.
TEST(Transcript, KeepsTheNewestLinesUnderTheirFirstNumbersAndWritesThemAll) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        Transcript transcript(out, 4);
        for (int i = 0; i < 10; ++i) {
            transcript.setClock(i * 0.5);
            transcript.add("log", "line " + std::to_string(i));
        }
        EXPECT_EQ(transcript.size(), 10u);
        EXPECT_EQ(transcript.find("line 2", -1), -1);  // no longer kept
        EXPECT_EQ(transcript.find("line 7", -1), 7);
        EXPECT_EQ(transcript.find("log: line", 7), 8);
        EXPECT_EQ(transcript.find("line 7", 7), -1);
        EXPECT_EQ(transcript.find("line", 9), -1);
    }
    const std::string all = written(out);
    EXPECT_EQ(all.find("[0.000] log: line 0\n"), 0u);
    EXPECT_NE(all.find("[4.500] log: line 9\n"), std::string::npos);
    std::fclose(out);
}

}  // namespace
}  // namespace automation
