/*
 * Checks that a label measures its text when created and again when the text changes, with no
 * window open, and that a missing font still yields a usable label. The measuring test borrows
 * whichever TrueType font the system has and is skipped when there is none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/scene/label.h"
#include "engine/testing/harness.h"

namespace eng {
namespace {

// Any TrueType font of the system will do for sizes.
std::string someSystemFont() {
    // With an error code the iterator reports a missing directory instead of throwing, and the
    // search moves on to the wider root.
    std::error_code error;
    for (const char* root : {"/usr/share/fonts/truetype", "/usr/share/fonts"}) {
        auto it = std::filesystem::recursive_directory_iterator(root, error);
        for (; !error && it != std::filesystem::recursive_directory_iterator();
             it.increment(error)) {
            if (it->path().extension() == ".ttf") return it->path().string();
        }
    }
    return {};
}

TEST(Label, ItsSizeIsKnownWithoutAWindowAndFollowsTheText) {
    const std::string font = someSystemFont();
    if (font.empty()) GTEST_SKIP() << "no TrueType font installed";
    Harness harness;
    Label* one = Label::createWithTTF("Quorimbel", font, 40);
    ASSERT_NE(one, nullptr);
    const Size size = one->getContentSize();
    EXPECT_GT(size.width, 100);
    EXPECT_GT(size.height, 30);
    Label* two = Label::createWithTTF("Quorimbel\nQuorimbel", font, 40);
    // Two equal lines are as wide as one; only the height grows.
    EXPECT_NEAR(two->getContentSize().width, size.width, 1);
    EXPECT_GT(two->getContentSize().height, 1.8f * size.height);
    one->setString("Q");
    EXPECT_LT(one->getContentSize().width, size.width / 3);
    one->setString("");
    EXPECT_EQ(one->getContentSize(), Size());
    EXPECT_TRUE(harness.logs().empty());
}

TEST(Label, AMissingFontLogsOnceAndGivesAnEmptyLabel) {
    Harness harness;
    // The second round asks for the same missing font and must not add another log line.
    for (int i = 0; i < 2; ++i) {
        Label* label = Label::createWithTTF("Hello", "fonts/No Such Font.ttf", 30);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size());
        EXPECT_EQ(label->getString(), "Hello");
    }
    ASSERT_EQ(harness.logs().size(), 1u);
    EXPECT_NE(harness.logs()[0].find("fonts/No Such Font.ttf"), std::string::npos);
    harness.frame();
}

}  // namespace
}  // namespace eng
