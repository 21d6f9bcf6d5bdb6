// The side panel: opening a category, paging, and what happens when the
// player is quicker than the animations.

#include <string>

#include "engine/scene/sprite.h"
#include "tests/game/support/expect_at.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using namespace dressup_testing;
using testing_support::expectAt;

class PanelTest : public DressupFixture {
protected:
    void expectScales(int code, int first, int last, float scale) {
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(testing::Message() << "category " << code << " item " << n);
            EXPECT_NEAR(item(code, n)->getScaleX(), scale, 1e-4);
            EXPECT_NEAR(item(code, n)->getScaleY(), scale, 1e-4);
        }
    }
    void expectPage(int code, int page, float scale) {
        const int shown = page == 0 ? 1 : 6;
        for (int other = 1; other <= 7; ++other) {
            if (other != code) expectScales(other, 1, 10, 0);
        }
        expectScales(code, shown, shown + 4, scale);
        expectScales(code, 7 - shown, 11 - shown, 0);
    }
};

struct Opening {
    int code;
    const char* log;
    float scale;
    float nextArrowY;
};
const Opening kOpenings[] = {
    {kTop, "Main dress_btn", 0.7f, 170.559189f},
    {kEarrings, "Main earing_btn", 0.7f, 171.559189f},
    {kHair, "Main hair_btn", 0.7f, 171.559189f},
    {kNecklace, "Main neckless_btn", 0.7f, 171.559189f},
    {kBracelet, "Main Braclate_btn", 0.7f, 171.559189f},
    {kProp, "Main shoes_btn", 0.7f, 171.559189f},
    {kTail, "Main shoes_btn", 0.5f, 171.559189f},
};

TEST_F(PanelTest, EachButtonOpensItsCategoryOnTheFirstPage) {
    launch();
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.code);
        ASSERT_TRUE(showWardrobe());
        advance(0.6f);
        harness().clearLogs();
        clearSounds();

        tap(worldCentre(button(o.code)));
        EXPECT_EQ(logsStartingWith("Main "), std::vector<std::string>{o.log});
        for (int code = 1; code <= 7; ++code)
            EXPECT_EQ(openFlag(code), code == o.code ? 1 : 0);
        EXPECT_EQ(scene->page, 0);
        EXPECT_EQ(sounds(), std::vector<std::string>{"tap_sound.mp3"});
        EXPECT_FALSE(inputOn());

        advance(0.5f);
        EXPECT_NEAR(button(o.code)->getRotation(), -360.f, 1e-3);
        expectAt(scene->side_panel, {700, 500});
        expectAt(scene->next_arrow, {726.437134f, o.nextArrowY});
        expectAt(scene->prev_arrow, {1500, 820});
        advance(0.4f);
        EXPECT_FALSE(inputOn());
        advance(0.1f);
        EXPECT_TRUE(inputOn());
        advance(0.35f);
        expectPage(o.code, 0, o.scale);
    }
}

TEST_F(PanelTest, PropItemsOpenAtSevenTenthsButPageInAtSixTenths) {
    ASSERT_TRUE(enter());
    openCategory(kProp);
    expectPage(kProp, 0, 0.7f);
    clearSounds();

    tapNextArrow();
    EXPECT_EQ(scene->page, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"click.mp3"});
    EXPECT_TRUE(inputOn());  // paging takes no rest
    advance(1.0f);
    expectPage(kProp, 1, 0.6f);
    expectAt(scene->next_arrow, {1500, 170});
    expectAt(scene->prev_arrow, {716, 839.46051f});

    clearSounds();
    tapPrevArrow();
    EXPECT_EQ(scene->page, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"tap_sound.mp3"});
    advance(1.0f);
    expectPage(kProp, 0, 0.6f);
    expectAt(scene->prev_arrow, {1500, 820});
    expectAt(scene->next_arrow, {726.437134f, 171.559189f});
}

TEST_F(PanelTest, OpeningACategoryHidesAnotherWhateverItsItemsWereDoing) {
    ASSERT_TRUE(enter());
    tap(worldCentre(button(kTop)));
    advance(1.0f);  // the Top items are still growing
    ASSERT_GT(item(kTop, 1)->getScaleX(), 0.f);
    ASSERT_LT(item(kTop, 1)->getScaleX(), 0.7f);
    tapNextArrow();  // and now they are asked to shrink while 6-10 grow
    tap(worldCentre(button(kHair)));
    EXPECT_EQ(scene->page, 0);
    EXPECT_EQ(openFlag(kTop), 0);
    EXPECT_EQ(openFlag(kHair), 1);

    advance(1.5f);
    expectPage(kHair, 0, 0.7f);
}

TEST_F(PanelTest, ReopeningACategoryAfterPagingShowsItsFirstPage) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    tapNextArrow();
    advance(1.0f);
    expectPage(kTop, 1, 0.7f);
    openCategory(kHair);
    openCategory(kTop);
    EXPECT_EQ(scene->page, 0);
    expectPage(kTop, 0, 0.7f);
}

// The arrows can be hit during their exit. A second touch pushes the page past
// its range, and only the other arrow brings it back.
TEST_F(PanelTest, ADoubleTouchOnAnArrowDrivesThePageToTwoAndBack) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    tapNextArrow();
    frames(1);
    tap(onScreenPoint(scene->next_arrow));
    EXPECT_EQ(scene->page, 2);
    advance(1.0f);
    expectPage(kTop, 1, 0.7f);

    tap(onScreenPoint(scene->prev_arrow));
    EXPECT_EQ(scene->page, 1);  // shows and hides nothing yet
    frames(1);
    tap(onScreenPoint(scene->prev_arrow));
    EXPECT_EQ(scene->page, 0);
    advance(1.0f);
    expectPage(kTop, 0, 0.7f);
}

}  // namespace
