#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/automation/script_command.h"

namespace {

// "tap 1 two" -> "tap_1_two", numbered so that cases never clash.
std::string caseName(const std::string& line, size_t index) {
    std::string name;
    for (const char c : line) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return std::to_string(index) + "_" + name;
}

using automation::parseScriptLine;
using automation::ScriptOp;

struct GoodLine {
    std::string line;
    ScriptOp op;
    std::vector<double> numbers;
    std::string text;
};

void PrintTo(const GoodLine& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class GoodScriptLines : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLines, ParseIntoTheirCommand) {
    const GoodLine& c = GetParam();
    const automation::ParsedScriptLine p = parseScriptLine(c.line);
    ASSERT_EQ(p.error, "");
    ASSERT_TRUE(p.command);
    EXPECT_EQ(p.command->op, c.op);
    EXPECT_EQ(p.command->numbers, c.numbers);
    EXPECT_EQ(p.command->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Script, GoodScriptLines,
    testing::Values(GoodLine{"wait 10.5", ScriptOp::Wait, {10.5}, ""},
                    GoodLine{"  frames 3   # settle", ScriptOp::Frames, {3}, ""},
                    GoodLine{"tap 384 200", ScriptOp::Tap, {384, 200}, ""},
                    GoodLine{"move -5 1e3", ScriptOp::Move, {-5, 1000}, ""},
                    GoodLine{"drag 1 2 3 4 10 0.5", ScriptOp::Drag, {1, 2, 3, 4, 10, 0.5}, ""},
                    GoodLine{"back", ScriptOp::Back, {}, ""},
                    GoodLine{"shot out/My Shot.PNG", ScriptOp::Shot, {}, "out/My Shot.PNG"},
                    GoodLine{"dump scene.json", ScriptOp::Dump, {}, "scene.json"},
                    // Only a '#' after a space starts a comment inside the text.
                    GoodLine{"expect log: x= 5.000000  y = 7#1 # why",
                             ScriptOp::Expect,
                             {},
                             "log: x= 5.000000  y = 7#1"},
                    GoodLine{"expect-scene HelloWorld", ScriptOp::ExpectScene, {}, "HelloWorld"}),
    [](const testing::TestParamInfo<GoodLine>& info) {
        return caseName(info.param.line, info.index);
    });

TEST(Script, BlankAndCommentLinesAreNoCommand) {
    for (const char* line : {"", "   ", "# a comment", "\t# indented\r"}) {
        const automation::ParsedScriptLine p = parseScriptLine(line);
        EXPECT_EQ(p.error, "") << line;
        EXPECT_FALSE(p.command) << line;
    }
}

TEST(Script, RewardComesFromThisThreadOrAnother) {
    EXPECT_FALSE(parseScriptLine("reward").command->fromThread);
    EXPECT_TRUE(parseScriptLine("reward thread").command->fromThread);
    EXPECT_EQ(parseScriptLine("reward later").error, "usage: reward [thread]");
}

struct BadScriptLine {
    std::string line;
    std::string error;
};

void PrintTo(const BadScriptLine& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class BadScriptLines : public testing::TestWithParam<BadScriptLine> {};

TEST_P(BadScriptLines, SayWhatIsWrong) {
    const automation::ParsedScriptLine p = parseScriptLine(GetParam().line);
    EXPECT_FALSE(p.command);
    EXPECT_EQ(p.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Script, BadScriptLines,
    testing::Values(
        BadScriptLine{"jump 3 4", "unknown command \"jump\""},
        BadScriptLine{"Tap 1 2", "unknown command \"Tap\""},
        BadScriptLine{"tap 1", "usage: tap X Y"}, BadScriptLine{"tap 1 2 3", "usage: tap X Y"},
        BadScriptLine{"tap 1 two", "Y must be a number, not \"two\""},
        BadScriptLine{"wait -1", "S must not be negative"},
        BadScriptLine{"wait nan", "S must be a number, not \"nan\""},
        BadScriptLine{"frames 2.5", "N must be a whole number, 0 or more"},
        BadScriptLine{"drag 0 0 1 1 0 1", "N must be a whole number, 1 or more"},
        BadScriptLine{"back now", "usage: back"}, BadScriptLine{"expect", "usage: expect TEXT"},
        BadScriptLine{"shot", "usage: shot FILE.png"},
        BadScriptLine{"shot picture.jpg", "a shot is a PNG file: its name must end in .png"}),
    [](const testing::TestParamInfo<BadScriptLine>& info) {
        return caseName(info.param.line, info.index);
    });

}  // namespace
