// The tool bar's three pages, turned at once by its next and back buttons.

#include "engine/scene/sprite.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

class ToolBarTest : public MakeupFixture {
protected:
    void tapToolNext() { tap(worldCentre(scene->tool_next_button)); }
    void tapToolBack() { tap(worldCentre(scene->tool_back_button)); }
    void expectPageOne() {
        EXPECT_AT(tool(kLens), 150, 101.673973f);
        EXPECT_AT(tool(kEyelash), 381.004486f, 132.623138f);
        EXPECT_AT(tool(kEyeShadow), 624.604431f, 126.632988f);
    }
    void expectPageTwo() {
        EXPECT_AT(tool(kHair), 150, 101.673973f);
        EXPECT_AT(tool(kLips), 380, 132.623138f);
        EXPECT_AT(tool(kBlush), 650, 126.632988f);
    }
};

TEST_F(ToolBarTest, FromPageOneToThreeAndBackRestoresThePageOnePlaces) {
    ASSERT_TRUE(enter());
    clearSounds();
    tapToolNext();
    EXPECT_EQ(scene->tool_page, 2);
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_AT(scene->tool_back_button, 40, 280);
    EXPECT_AT(tool(kLens), -1500, 200);
    EXPECT_AT(tool(kEyelash), -370, 230);
    EXPECT_AT(tool(kEyeShadow), -650, 200);
    expectPageTwo();

    tapToolNext();
    EXPECT_EQ(scene->tool_page, 3);
    EXPECT_AT(scene->tool_next_button, 7350.422363f, 280);
    EXPECT_AT(tool(kHair), -1500, 200);
    EXPECT_AT(tool(kLips), -3800, 230);
    EXPECT_AT(tool(kBlush), -6500, 200);
    EXPECT_AT(tool(kEyebrow), 150, 101);
    EXPECT_AT(tool(kEarrings), 380, 101);
    EXPECT_AT(tool(kNecklace), 620, 126);

    tapToolBack();
    EXPECT_EQ(scene->tool_page, 2);
    EXPECT_AT(scene->tool_next_button, 725.422363f, 280);
    EXPECT_AT(tool(kEyebrow), 1500, 101);
    EXPECT_AT(tool(kEarrings), 3800, 101);
    EXPECT_AT(tool(kNecklace), 6200, 126);
    expectPageTwo();

    tapToolBack();
    EXPECT_EQ(scene->tool_page, 1);
    EXPECT_AT(scene->tool_back_button, -40, 280);
    EXPECT_AT(tool(kHair), 1500, 200);
    EXPECT_AT(tool(kLips), 3700, 230);
    EXPECT_AT(tool(kBlush), 6500, 200);
    expectPageOne();
    EXPECT_EQ(effects().size(), 4u);
    EXPECT_TRUE(inputOn());  // turning the bar does not lock
}

// The back button waits off the left edge on page 1, but its box reaches the
// edge: a touch there drives the page to 0, and it takes two touches of the
// next button to reach page 2.
TEST_F(ToolBarTest, APageZeroTakesAnExtraTouchToLeave) {
    ASSERT_TRUE(enter());
    clearSounds();
    tap(0, 280);
    EXPECT_EQ(scene->tool_page, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    expectPageOne();
    EXPECT_AT(scene->tool_back_button, -40, 280.334534f);

    tapToolNext();
    EXPECT_EQ(scene->tool_page, 1);
    expectPageOne();
    EXPECT_AT(tool(kHair), 1650, 200);
    tapToolNext();
    EXPECT_EQ(scene->tool_page, 2);
    expectPageTwo();
}

// A tool opens its category only while the category is closed.
TEST_F(ToolBarTest, TheOpenCategorysToolDoesNothing) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kLens));
    clearSounds();
    tap(worldCentre(tool(kLens)));
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(inputOn());
}

}  // namespace
