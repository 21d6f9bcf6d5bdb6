// The side panel: a tool opens its category, the items slide in and the
// others away (or jump), the arrows turn the page, and however fast things
// are touched every item ends at its slot or its parking point.

#include <string>

#include "engine/scene/sprite.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

using Row5 = std::array<float, 5>;
using Row10 = std::array<float, 10>;

const Row5 kSlots{925, 810, 695, 580, 465};
// Where a category's items wait after another category opened.
const Row10 kLensParked{810, 710, 610, 510, 510, 810, 710, 610, 510, 510};
const Row10 kParked{810, 710, 610, 510, 410, 310, 810, 710, 610, 510};
const Row10 kParkedLowLast{810, 710, 610, 510, 410, 310, 810, 710, 610, 465};
const Row10 kHairJumped{770, 605, 580, 480, 380, 280, 780, 680, 580, 580};

const Row10& parkedRow(int code) {
    switch (code) {
        case kLens:
            return kLensParked;
        case kEyelash:
        case kEyeShadow:
        case kBlush:
            return kParked;
        case kHair:
            return kHairJumped;
        default:
            return kParkedLowLast;
    }
}

class PanelTest : public MakeupFixture {
protected:
    void expectRow(int code, int first, float x, const Row5& y) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(std::string(category(code).family) + " #" + std::to_string(first + k));
            EXPECT_AT(item(code, first + k), x, y[k]);
        }
    }
    void expectParked(int code, const Row10& y) {
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(std::string(category(code).family) + " #" + std::to_string(n));
            EXPECT_AT(item(code, n), 1500, y[n - 1]);
        }
    }
    // Every item of the open category at its slot for `page` and every other
    // item at x >= 1500 (off-screen); `page` 0 or 1.
    void expectTidy(int open, int page) {
        for (int code : kAllCodes) {
            for (int n = 1; n <= 10; ++n) {
                SCOPED_TRACE(std::string(category(code).family) + " #" + std::to_string(n));
                eng::Sprite* it = item(code, n);
                const bool shown = code == open && (n > 5) == (page == 1);
                if (shown) {
                    EXPECT_NEAR(it->getPositionX(), 715, 0.01f);
                } else {
                    EXPECT_GE(it->getPositionX(), 1499.99f);
                }
            }
        }
    }
};

struct Opening {
    int code;
    const char* sound;
    Row5 slots;
};
const Opening kOpenings[] = {
    {kLens, "tap_sound.mp3", kSlots},      {kEyelash, "tap_sound.mp3", {915, 810, 695, 580, 465}},
    {kEyeShadow, "tap_sound.mp3", kSlots}, {kHair, "tap_sound.mp3", kSlots},
    {kLips, "tap_sound.mp3", kSlots},      {kBlush, "tap_sound.mp3", kSlots},
    {kEyebrow, "click.mp3", kSlots},       {kEarrings, "click.mp3", kSlots},
    {kNecklace, "tap_sound.mp3", kSlots},
};

TEST_F(PanelTest, EachToolOpensItsCategoryAndParksTheOthers) {
    launch();
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(category(o.code).family);
        ASSERT_TRUE(showMakeup());
        ASSERT_TRUE(showToolPage(toolPage(o.code)));
        const eng::Vec2 firstOfPageTwo = item(o.code, 6)->getPosition();
        clearSounds();

        tap(worldCentre(tool(o.code)));
        EXPECT_EQ(effects(), std::vector<std::string>{o.sound});
        for (int code : kAllCodes)
            EXPECT_EQ(openFlag(code), code == o.code ? 1 : 0);
        EXPECT_EQ(scene->page, 0);
        EXPECT_FALSE(inputOn());
        advance(0.65f);
        EXPECT_FALSE(inputOn());
        advance(0.1f);
        EXPECT_TRUE(inputOn());
        advance(0.1f);

        EXPECT_AT(scene->side_panel, 700, 680);
        EXPECT_AT(scene->next_arrow, 725.437134f, 365);
        EXPECT_AT(scene->prev_arrow, 1500, 980);
        expectRow(o.code, 1, 715, o.slots);
        EXPECT_EQ(item(o.code, 6)->getPosition(), firstOfPageTwo);  // left alone
        for (int code : kAllCodes) {
            if (code == o.code) continue;
            // Opening Hair sends the Eyelash items to the Hair row.
            expectParked(code, o.code == kHair && code == kEyelash ? kHairJumped : parkedRow(code));
        }
    }
}

TEST_F(PanelTest, HairItemsJumpAwayAndOpeningHairMakesTheEyelashesJump) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kHair));
    ASSERT_TRUE(showToolPage(1));
    tap(worldCentre(tool(kLens)));
    frames(1);  // the Hair items went at once; the Lens items are still on their way
    expectParked(kHair, kHairJumped);
    EXPECT_LT(item(kLens, 1)->getPositionX(), 1499.f);
    settle();

    ASSERT_TRUE(openCategory(kEyelash));
    ASSERT_TRUE(showToolPage(2));
    tap(worldCentre(tool(kHair)));
    frames(1);
    expectParked(kEyelash, kHairJumped);
    EXPECT_LT(item(kHair, 1)->getPositionX(), 1499.f);
    settle();
    expectRow(kHair, 1, 715, kSlots);

    // Opened by anything else, the Eyelash items slide away.
    ASSERT_TRUE(openCategory(kEyelash));
    tap(worldCentre(tool(kLens)));
    frames(1);
    EXPECT_LT(item(kEyelash, 1)->getPositionX(), 1499.f);
    settle();
    expectParked(kEyelash, kParked);
}

struct Turn {
    int code;
    Row5 nextShown;   // items 6-10 at x = 715
    Row5 nextParked;  // items 1-5 at x = 1500
    Row5 prevShown;   // items 1-5 at x = 715
    float prevParkedX;
    Row5 prevParked;  // items 6-10
};
const Turn kTurns[] = {
    {kLens, kSlots, {810, 710, 610, 510, 410}, kSlots, 7150, {925, 810, 695, 580, 580}},
    {kEyelash,
     {920, 810, 695, 580, 465},
     {770, 605, 455, 295, 380},
     {915, 810, 695, 580, 465},
     1500,
     {705, 590, 483, 381, 240}},
    {kEyeShadow, kSlots, {800, 650, 524, 414, 265}, kSlots, 1500, {800, 650, 524, 390, 265}},
    {kHair,
     {915, 800, 685, 570, 455},
     {780, 680, 580, 480, 380},
     kSlots,
     1500,
     {800, 650, 524, 390, 265}},
    {kLips, kSlots, {780, 680, 580, 480, 380}, kSlots, 1500, {780, 780, 680, 580, 465}},
    {kBlush, kSlots, {790, 650, 518, 376, 248}, kSlots, 1500, {730, 620, 500, 370, 260}},
    {kEyebrow, kSlots, {790, 650, 518, 376, 248}, kSlots, 1500, {730, 620, 500, 370, 260}},
    {kEarrings, kSlots, {790, 650, 518, 376, 248}, kSlots, 1500, {730, 620, 500, 370, 260}},
    {kNecklace,
     {915, 810, 695, 580, 450},
     {790, 650, 518, 376, 248},
     {920, 810, 695, 580, 465},
     1500,
     {730, 620, 500, 370, 260}},
};

TEST_F(PanelTest, TheArrowsTurnEachCategorysPagesToItsOwnPoints) {
    launch();
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(category(t.code).family);
        ASSERT_TRUE(showMakeup());
        ASSERT_TRUE(openCategory(t.code));
        clearSounds();

        tapNextArrow();
        EXPECT_EQ(scene->page, 1);
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_TRUE(inputOn());  // paging does not lock
        settle();
        EXPECT_AT(scene->next_arrow, 1500, 170);
        EXPECT_AT(scene->prev_arrow, 716, 983);
        expectRow(t.code, 6, 715, t.nextShown);
        expectRow(t.code, 1, 1500, t.nextParked);

        clearSounds();
        tapPrevArrow();
        EXPECT_EQ(scene->page, 0);
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        settle();
        EXPECT_AT(scene->prev_arrow, 1500, 983);
        EXPECT_AT(scene->next_arrow, 726.437134f, 365);
        expectRow(t.code, 1, 715, t.prevShown);
        expectRow(t.code, 6, t.prevParkedX, t.prevParked);
    }
}

TEST_F(PanelTest, ReopeningAfterPagingShowsThePageOneItems) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kBlush));
    tapNextArrow();
    settle();
    ASSERT_TRUE(openCategory(kLips));
    ASSERT_TRUE(openCategory(kBlush));
    EXPECT_EQ(scene->page, 0);
    expectTidy(kBlush, 0);
    expectRow(kBlush, 1, 715, kSlots);
}

// Touched again during its exit, an arrow moves the page past 1 (or below 0);
// no items move until the other arrow brings it back.
TEST_F(PanelTest, ASecondTouchOfTheLeavingArrowOverrunsThePage) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kEyeShadow));
    tapNextArrow();
    tapNextArrow();
    EXPECT_EQ(scene->page, 2);
    settle();
    expectTidy(kEyeShadow, 1);
    EXPECT_AT(scene->next_arrow, 1500, 170);
    EXPECT_AT(scene->prev_arrow, 716, 983);

    tapPrevArrow();
    EXPECT_EQ(scene->page, 1);
    settle();
    expectTidy(kEyeShadow, 1);  // nothing moved
    EXPECT_AT(scene->next_arrow, 726.437134f, 365);

    tapNextArrow();  // back to 2: still nothing
    settle();
    expectTidy(kEyeShadow, 1);
    tapPrevArrow();
    tapPrevArrow();
    EXPECT_EQ(scene->page, 0);
    settle();
    expectTidy(kEyeShadow, 0);
    expectRow(kEyeShadow, 1, 715, kSlots);
}

// Paging does not lock input and a slide takes 0.8 s: the arrows can be
// touched while the items are on their way. A new slide replaces the one still
// running, so every item ends at its slot or its parking point.
TEST_F(PanelTest, FastArrowTouchesEndEveryItemInPlace) {
    ASSERT_TRUE(enter());
    for (int code : {kLens, kNecklace, kHair}) {
        SCOPED_TRACE(category(code).family);
        ASSERT_TRUE(openCategory(code));
        const Turn& t = kTurns[code - 1];
        // Each arrow is touched as soon as it is back on the screen, while
        // the last turn's items are still sliding.
        for (int round = 0; round < 2; ++round) {
            tapNextArrow();
            advance(0.5f);
            tapPrevArrow();
            advance(0.5f);
        }
        tapNextArrow();
        settle();
        EXPECT_EQ(scene->page, 1);
        expectTidy(code, 1);
        expectRow(code, 6, 715, t.nextShown);
        expectRow(code, 1, 1500, t.nextParked);
        EXPECT_AT(scene->next_arrow, 1500, 170);
        EXPECT_AT(scene->prev_arrow, 716, 983);

        tapPrevArrow();
        advance(0.5f);
        tapNextArrow();
        advance(0.5f);
        tapPrevArrow();
        settle();
        EXPECT_EQ(scene->page, 0);
        expectTidy(code, 0);
        expectRow(code, 1, 715, t.prevShown);
        expectRow(code, 6, t.prevParkedX, t.prevParked);
        EXPECT_AT(scene->prev_arrow, 1500, 983);
        EXPECT_AT(scene->next_arrow, 726.437134f, 365);
    }
}

// The opening's lock-out (0.7 s) ends before its slides (0.8 s): the next
// category can open while the last one's items are still sliding.
TEST_F(PanelTest, OpeningAnotherCategoryMidSlideEndsEverythingInPlace) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(showToolPage(1));
    tap(worldCentre(tool(kLens)));
    advance(0.72f);
    ASSERT_TRUE(inputOn());
    ASSERT_GT(item(kLens, 1)->getPositionX(), 715.5f);  // not there yet
    tap(worldCentre(tool(kEyelash)));
    advance(0.72f);
    tapNextArrow();
    advance(0.1f);
    tap(worldCentre(tool(kEyeShadow)));
    settle();
    expectTidy(kEyeShadow, 0);
    expectRow(kEyeShadow, 1, 715, kSlots);
    expectParked(kLens, kLensParked);
    expectParked(kEyelash, kParked);
    EXPECT_AT(scene->next_arrow, 725.437134f, 365);
    EXPECT_AT(scene->prev_arrow, 1500, 980);
    EXPECT_AT(scene->side_panel, 700, 680);

    // A jump ends the slide still running too.
    ASSERT_TRUE(showToolPage(2));
    tap(worldCentre(tool(kHair)));
    advance(0.72f);
    ASSERT_GT(item(kHair, 1)->getPositionX(), 715.5f);
    ASSERT_TRUE(showToolPage(1));
    tap(worldCentre(tool(kLens)));
    settle();
    expectParked(kHair, kHairJumped);
    expectRow(kLens, 1, 715, kSlots);
}

}  // namespace
