// What the makeup table shows when it starts, and its ways in and out.

#include <algorithm>
#include <string>

#include "engine/actions/action_manager.h"
#include "engine/director/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

class LayoutTest : public MakeupFixture {};

// One item the starting face wears: its category code, its image, where it stands and its z order.
// The order of kFace matters too, because the test expects the sprites among the scene's children
// in that order.
struct Worn {
    int code;
    const char* image;
    eng::Vec2 at;
    int z;
};
// Eyebrow 1, lens 1, shadow 1, lash 1, necklace 3, earrings 10, hair 10,
// lips 1, blush 1, in the order she is made up.
const Worn kFace[] = {
    {kEyebrow, "Eye-Brow-1_Use.png", {363.035675f, 734.634338f}, 0},
    {kLens, "Lence 1_Use.png", {363.034027f, 665.747437f}, 0},
    {kEyeShadow, "Eye-Shadow-1_Use.png", {370.022552f, 674.732727f}, 0},
    {kEyelash, "Eye Lash 1_Use.png", {363.034027f, 679.724548f}, 0},
    {kNecklace, "Neckless 3_Use.png", {383.001221f, 262.409943f}, 0},
    {kEarrings, "Earing 10_Use.png", {372.019257f, 537.957397f}, 10},
    {kHair, "makeupHair 10_Use.png", {365.030731f, 566.909851f}, 0},
    {kLips, "Lips-1_Use.png", {364.03241f, 511.001617f}, 0},
    {kBlush, "Blusher 1_Use.png", {366.027466f, 566.909851f}, 0},
};

// Checks two separate orders: that in which the nodes stand among the scene's children, and that
// in which they are drawn, where the z order counts as well.
TEST_F(LayoutTest, SheStartsWithTheFirstFaceAndTheEarringsOverThePanel) {
    ASSERT_TRUE(enter());
    EXPECT_EQ(scene->background->imageFile(), "Makeup_Bg.png");
    EXPECT_EQ(scene->character->imageFile(), "makeup_Character.png");
    EXPECT_AT(scene->character, 365, 523);

    const std::vector<eng::Node*>& children = scene->getChildren();
    // Gives a node's index in the child list; a smaller index means it was added earlier.
    auto added = [&](const eng::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    EXPECT_LT(added(scene->background), added(scene->character));
    // Starts at the character and moves on to each item in turn, so every sprite must come after
    // the one before it, not merely after the character.
    long previous = added(scene->character);
    for (const Worn& w : kFace) {
        SCOPED_TRACE(w.image);
        EXPECT_EQ(wornImage(w.code), w.image);
        EXPECT_AT(worn(w.code), w.at.x, w.at.y);
        EXPECT_EQ(worn(w.code)->getLocalZOrder(), w.z);
        EXPECT_EQ(worn(w.code)->getScaleX(), 1.f);
        EXPECT_GT(added(worn(w.code)), previous);
        previous = added(worn(w.code));
    }

    // The settings panel at z 5 lies between her face and her earrings.
    const auto panels = childrenOf<class Setting_Playarea>(scene);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->getLocalZOrder(), 5);
    const std::vector<eng::Node*> drawn = scene->childrenInDrawOrder();
    // The same lookup in the drawing order, where a larger index means drawn later and so on top.
    auto drawnAt = [&](const eng::Node* n) {
        return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
    };
    // The three checks form a chain of z orders: hair 0, panel 5, earrings 10, video menu 100.
    EXPECT_GT(drawnAt(panels[0]), drawnAt(worn(kHair)));
    EXPECT_GT(drawnAt(worn(kEarrings)), drawnAt(panels[0]));
    EXPECT_GT(drawnAt(scene->video_menu), drawnAt(worn(kEarrings)));
}

TEST_F(LayoutTest, TheToolBarShowsPageOneAndEverythingElseWaitsOffScreen) {
    ASSERT_TRUE(enter());
    // Tool pages count from 1, while the item page checked at the end of this test counts from 0.
    EXPECT_EQ(scene->tool_page, 1);
    EXPECT_EQ(scene->tool_panel->imageFile(), "Penal.png");
    EXPECT_AT(scene->tool_panel, 384.997955f, 89.693642f);
    EXPECT_AT(scene->tool_next_button, 725.422363f, 280.334534f);
    // Page one has no page before it, so the back button waits beyond the left edge.
    EXPECT_AT(scene->tool_back_button, -40, 280.334534f);
    // Codes 1 to 3 are on page one, as (code + 2) / 3 gives 1 for them. Hair is code 4, the first
    // on page two, and waits at a point of its own.
    EXPECT_AT(tool(kLens), 150, 101.673973f);
    EXPECT_AT(tool(kEyelash), 381.004486f, 132.623138f);
    EXPECT_AT(tool(kEyeShadow), 624.604431f, 126.632988f);
    EXPECT_AT(tool(kHair), 1650, 200);
    for (int code : {kLips, kBlush, kEyebrow, kEarrings, kNecklace})
        EXPECT_AT(tool(code), 1500, 150);

    EXPECT_AT(scene->side_panel, 1500, 510);
    EXPECT_NEAR(scene->side_panel->getScaleX(), 1.1f, 1e-5);
    EXPECT_AT(scene->next_arrow, 1500, 130);
    EXPECT_AT(scene->prev_arrow, 1500, 900);
    EXPECT_NEAR(scene->next_arrow->getScaleY(), 0.8f, 1e-5);
    // No category is open until a tool is touched.
    for (int code : kAllCodes) {
        EXPECT_EQ(openFlag(code), 0);
    }
    EXPECT_EQ(scene->page, 0);
}

// Items 1-10 of each category at their first parking points, x = 1500.
struct FirstParking {
    int code;
    float scale;
    // Item n has its height at y[n - 1], because items count from 1.
    float y[10];
};
// Repeated heights are expected: Lens 3, 9 and 10 all wait at 580. The scale is part of the table
// because the categories are shown at different sizes.
const FirstParking kFirstParking[] = {
    {kLens, 1.0f, {770, 605, 580, 480, 380, 280, 780, 680, 580, 580}},
    {kHair, 0.8f, {770, 605, 580, 480, 380, 280, 780, 680, 580, 580}},
    {kEyelash, 0.9f, {770, 605, 580, 480, 380, 280, 780, 680, 580, 480}},
    {kLips, 1.0f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 580}},
    {kEyeShadow, 0.8f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {kBlush, 1.0f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {kEyebrow, 1.0f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {kEarrings, 1.0f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
    {kNecklace, 0.8f, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}},
};

// The lock marks are tested with the wardrobe's, in tests/game/catalogue.
TEST_F(LayoutTest, TheCataloguesWaitAtTheirFirstParking) {
    ASSERT_TRUE(enter());
    for (const FirstParking& f : kFirstParking) {
        // The number indexes the item array directly, so the loop starts at 1 and not at 0.
        for (int n = 1; n <= 10; ++n) {
            // A failure names the item by family and number, such as makeuplens3.
            SCOPED_TRACE(category(f.code).family + std::to_string(n));
            eng::Sprite* it = item(f.code, n);
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->getParent(), scene);
            EXPECT_EQ(it->getLocalZOrder(), 0);
            EXPECT_AT(it, 1500, f.y[n - 1]);
            EXPECT_NEAR(it->getScaleX(), f.scale, 1e-5);
        }
    }
    // The build order: Lens, Hair, Eyelash, Eye shadow, Lips, Blush, Eyebrow,
    // Earrings, Necklace.
    const std::vector<eng::Node*>& children = scene->getChildren();
    auto added = [&](const eng::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    // Exactly one apart means that no other child of the scene lies between Lens 10 and Hair 1.
    EXPECT_EQ(added(item(kHair, 1)), added(item(kLens, 10)) + 1);
    EXPECT_EQ(added(item(kEyelash, 1)), added(item(kHair, 10)) + 1);
    EXPECT_EQ(added(item(kNecklace, 1)), added(item(kEarrings, 10)) + 1);
    // Lens is built first, so this check and the order above put the items after the arrows.
    EXPECT_GT(added(item(kLens, 1)), added(scene->prev_arrow));
}

TEST_F(LayoutTest, TheVideoButtonPulsesTopLeftAndAsksForAVideo) {
    ASSERT_TRUE(enter());
    ASSERT_NE(scene->video_menu, nullptr);
    EXPECT_AT(scene->video_menu, 60.430603f, 850.25061f);
    EXPECT_EQ(scene->video_menu->getLocalZOrder(), 100);
    EXPECT_EQ(scene->video_button->getTag(), 1);
    EXPECT_EQ(scene->video_button->imageFile(), "video_ads_button.png");
    // The pulse goes from 1.0 down to 0.9 in 0.8 s and back in another 0.8 s, so the button is at
    // full size again when it is touched.
    advance(0.8f);
    EXPECT_NEAR(scene->video_button->getScaleX(), 0.9f, 0.01f);
    advance(0.8f);
    EXPECT_NEAR(scene->video_button->getScaleX(), 1.0f, 0.01f);

    clearSounds();
    tap(worldCentre(scene->video_button));
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
    // The touch switches input off for a while. It must still be off after 0.75 s and on again
    // after 0.85 s, which brackets the end of the guard without depending on an exact frame.
    EXPECT_FALSE(inputOn());
    advance(0.75f);
    EXPECT_FALSE(inputOn());
    advance(0.1f);
    EXPECT_TRUE(inputOn());
}

TEST_F(LayoutTest, TheLevelScreensMakeupButtonLeadsHereAfterASecond) {
    launchToMainMenu();
    level_screen* level = show<level_screen>();
    ASSERT_NE(level, nullptr);
    advance(1.f);
    tap(worldCentre(level->makeup_button));
    // The change is due one second after the touch: at 0.9 s the level screen still runs, and at
    // 1.1 s the makeup table has replaced it.
    advance(0.9f);
    EXPECT_NE(running<level_screen>(), nullptr);
    advance(0.2f);
    EXPECT_NE(running<Makeup_screen_playarea>(), nullptr);
}

// Leaving discards the face; the next table starts from the first one.
TEST_F(LayoutTest, TheBackKeyLeadsToTheLevelScreenAndANewTableStartsAfresh) {
    // Hair 4 is unlocked in the store so that the end of the test can tell what outlasts the
    // table, the unlocked items, from what does not, the chosen lash.
    ASSERT_TRUE(enter({"makeuphair[4]"}));
    ASSERT_TRUE(openCategory(kEyelash));
    tap(slotPoint(3));
    ASSERT_EQ(wornImage(kEyelash), "Eye Lash 3_Use.png");
    // Waits out the 0.7 s for which choosing an item switches input off.
    advance(0.8f);
    // Whatever was logged before is dropped, so the line found below belongs to this key press.
    harness().clearLogs();
    back();
    frames(1);
    EXPECT_TRUE(logged("You pressed back button"));
    EXPECT_NE(running<level_screen>(), nullptr);

    // The app is not launched again, so the shared item counters outlive the old table; the new
    // one must still begin with lash 1 and tool page 1.
    ASSERT_TRUE(showMakeup());
    EXPECT_EQ(wornImage(kEyelash), "Eye Lash 1_Use.png");
    EXPECT_EQ(scene->tool_page, 1);
    // Only the unlocked item has lost its mark; hair 2 shows that the others keep theirs.
    EXPECT_FALSE(lockMark(kHair, 4)->isVisible());
    EXPECT_TRUE(lockMark(kHair, 2)->isVisible());
}

// No progress lines, no bubbles: the wardrobe's extras stay there.
TEST_F(LayoutTest, TheTableHasNoBubblesAndWritesNoProgressLines) {
    ASSERT_TRUE(enter());
    // Bubbles would join the scene as time passes, so the number of children must be the same
    // after 2 s.
    const size_t children = scene->getChildrenCount();
    advance(2.f);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_FALSE(logged("D1"));
    EXPECT_TRUE(logsStartingWith("onTouchBegan").empty());
    tap(384, 900);
    EXPECT_TRUE(logsStartingWith("onTouchBegan").empty());
    // Proves that the touch did reach the table, so the missing onTouchBegan line is not due to a
    // lost touch.
    EXPECT_TRUE(logged("x= 384.000000  y = 900.000000"));
}

}  // namespace
