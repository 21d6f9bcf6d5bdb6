#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/automation/options.h"

namespace {

// "--size 0x768" -> "size_0x768"
std::string caseName(const std::vector<std::string>& words) {
    std::string name;
    for (const std::string& w : words) {
        for (const char c : w) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
        if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

using automation::Options;
using automation::parseOptions;
using automation::RewardMode;

Options parsedOk(const std::vector<std::string>& args) {
    const automation::ParsedOptions p = parseOptions(args);
    EXPECT_EQ(p.error, "");
    return p.options;
}

TEST(Options, EveryOptionReachesItsField) {
    const Options o = parsedOk({"--headless", "--script",
                                "-",          "--data-dir",
                                "d",          "--assets",
                                "a",          "--lang",
                                "FR",         "--banner-scale",
                                "0.85",       "--reward",
                                "watch",      "--host-missing",
                                "rateUs",     "--host-missing=getScaleLevel",
                                "--seed",     "42",
                                "--size",     "384x512"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.lang, "fr");
    EXPECT_FLOAT_EQ(o.bannerScale, 0.85f);
    EXPECT_EQ(o.reward, RewardMode::Watch);
    EXPECT_EQ(o.hostMissing, (std::vector<std::string>{"rateUs", "getScaleLevel"}));
    EXPECT_EQ(o.seed, 42u);
    ASSERT_TRUE(o.size);
    EXPECT_EQ(o.size->width, 384);
    EXPECT_EQ(o.size->height, 512);
}

TEST(Options, DefaultsDependOnWhetherThereIsAWindow) {
    const Options none = parsedOk({});
    EXPECT_FALSE(none.wantsHeadless());
    EXPECT_FLOAT_EQ(none.bannerScale, 1.f);
    EXPECT_EQ(none.rewardMode(true), RewardMode::Ask);
    EXPECT_EQ(none.rewardMode(false), RewardMode::Skip);
    EXPECT_FALSE(none.size);
    // Scripts and the demo run in simulated time.
    EXPECT_TRUE(parsedOk({"--demo"}).wantsHeadless());
    EXPECT_TRUE(parsedOk({"--script", "s.txt"}).wantsHeadless());
    EXPECT_EQ(parsedOk({"--reward", "ask", "--headless"}).rewardMode(false), RewardMode::Ask);
}

TEST(Options, ThePreviewTakesItsOwnOptions) {
    const Options o = parsedOk({"--preview-particle", "p.plist", "--at", "2.5", "--shot", "o.png"});
    EXPECT_EQ(o.previewParticle, "p.plist");
    EXPECT_EQ(o.previewAt, 2.5f);
    EXPECT_EQ(o.shot, "o.png");
}

TEST(Options, TheMonkeyTakesASeedAndMinutes) {
    const Options o = parsedOk({"--monkey", "7", "--minutes", "2.5", "--data-dir", "d"});
    EXPECT_EQ(o.monkey, 7u);
    EXPECT_FLOAT_EQ(o.minutes, 2.5f);
    EXPECT_FALSE(parsedOk({}).monkey);
}

struct BadLine {
    std::vector<std::string> args;
    std::string error;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class BadOptions : public testing::TestWithParam<BadLine> {};

TEST_P(BadOptions, AreRefusedWithOneClearReason) {
    EXPECT_EQ(parseOptions(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadOptions,
    testing::Values(
        BadLine{{"--window"}, "unknown option --window"},
        BadLine{{"headless"}, "unknown option headless"},
        BadLine{{"--script"}, "--script needs a value"},
        BadLine{{"--headless=yes"}, "--headless takes no value"},
        BadLine{{"--reward", "maybe"},
                "bad value \"maybe\" for --reward: expected ask, watch or skip"},
        BadLine{
            {"--banner-scale", "0"},
            "bad value \"0\" for --banner-scale: expected a number above 0 and at most 1 (1: no "
            "banner)"},
        BadLine{
            {"--banner-scale", "0.8x"},
            "bad value \"0.8x\" for --banner-scale: expected a number above 0 and at most 1 (1: "
            "no banner)"},
        BadLine{{"--seed", "-3"},
                "bad value \"-3\" for --seed: expected a whole number of 0 or more"},
        BadLine{{"--size", "576"},
                "bad value \"576\" for --size: expected WIDTHxHEIGHT in pixels, such as 576x768"},
        BadLine{{"--size", "0x768"},
                "bad value \"0x768\" for --size: expected WIDTHxHEIGHT in pixels, such as 576x768"},
        BadLine{{"--lang", "eng"},
                "bad value \"eng\" for --lang: expected a two-letter language code such as en, fr "
                "or ja"},
        BadLine{{"--host-missing", "playVideo"},
                "bad value \"playVideo\" for --host-missing: expected one of getScaleLevel, "
                "extiDialog, displayVideoAds, callRewardedVideo, showFullAd, rateUs, shareApp, "
                "moreGames"},
        BadLine{{"--demo", "--script", "s"}, "--demo and --script cannot be used together"},
        BadLine{{"--preview-particle", "p.plist"}, "--preview-particle needs --shot OUT.png"},
        BadLine{{"--shot", "o.png"}, "--shot is only for --preview-particle"},
        BadLine{{"--monkey", "x"},
                "bad value \"x\" for --monkey: expected a whole number of 0 or more (the seed)"},
        BadLine{{"--monkey", "1", "--minutes", "0"},
                "bad value \"0\" for --minutes: expected a number of simulated minutes above 0"},
        BadLine{{"--minutes", "5"}, "--minutes is only for --monkey"},
        BadLine{{"--monkey", "1", "--demo"},
                "--monkey cannot be used with --demo, --script or --preview-particle"}),
    [](const testing::TestParamInfo<BadLine>& info) { return caseName(info.param.args); });

TEST(Options, UsageNamesEveryOptionAndCommand) {
    const std::string usage = automation::usageText("quorimbel");
    for (const char* word : {"--headless",
                             "--script",
                             "--demo",
                             "--data-dir",
                             "--assets",
                             "--lang",
                             "--banner-scale",
                             "--reward",
                             "--host-missing",
                             "--seed",
                             "--size",
                             "--preview-particle",
                             "--monkey SEED [--minutes M]",
                             "--help",
                             "wait S",
                             "frames N",
                             "tap X Y",
                             "drag X1 Y1 X2 Y2 N S",
                             "back",
                             "background",
                             "foreground",
                             "reward [thread]",
                             "shot FILE.png",
                             "dump FILE.json",
                             "expect TEXT",
                             "expect-scene CLASS"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

}  // namespace
