// The wardrobe as it is built: the character and what she wears, the buttons
// flying in, the hidden catalogue with its lock marks, the video button, the
// settings panel and the back key.

#include <string>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "tests/game/support/expect_at.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using namespace dressup_testing;
using testing_support::expectAt;

class LayoutTest : public DressupFixture {};

struct Worn {
    int code;
    const char* image;
    eng::Vec2 at;
};
const Worn kWorn[] = {
    {kTop, "Top 1_Use.png", {420.938904f, 668.742554f}},
    {kEarrings, "Dressupearings 1_Use.png", {410.955322f, 792.539185f}},
    {kHair, "DressupHair 1_Use.png", {412.952057f, 802.522827f}},
    {kNecklace, "DressupNecklace 1_Use.png", {418.94223f, 734.634338f}},
    {kBracelet, "Braclate 1_Use.png", {272.183228f, 526.975403f}},
    {kProp, "Prop 1_Use.png", {591.658508f, 747.612976f}},
    {kTail, "Tail 1_Use.png", {438.904449f, 310.334534f}},
};

struct Button {
    int code;
    eng::Vec2 start;
    eng::Vec2 place;
    int z;
};
const Button kButtons[] = {
    {kTop, {-1500, 750}, {70, 820}, 10},
    {kEarrings, {-1500, 600}, {70, 713.668762f}, 10},
    {kHair, {-1500, 470}, {70, 606.844238f}, 10},
    {kNecklace, {-1500, 340}, {70, 494.029541f}, 0},
    {kBracelet, {-1500, 210}, {70, 384.2099f}, 10},
    {kProp, {-1500, 80}, {70, 276.387024f}, 10},
    {kTail, {-1500, 80}, {69, 170}, 10},
};

const eng::Vec2 kSlotCentres[] = {{715, 755}, {715, 650}, {715, 530}, {715, 400}, {715, 280}};

TEST_F(LayoutTest, SheStartsInItemOneOfEveryCategoryWithTheButtonsFlyingIn) {
    launch();
    ASSERT_TRUE(showWardrobe());
    EXPECT_TRUE(logged("Main Dressup"));
    EXPECT_TRUE(logged("Main panel"));
    EXPECT_FLOAT_EQ(scene->getAnchorPoint().y, 1.f);
    EXPECT_EQ(scene->character->imageFile(), "dress_Character.png");
    EXPECT_EQ(scene->eyeshadow_sprite->imageFile(), "Eye-Shadow-8_Use.png");
    EXPECT_FLOAT_EQ(scene->eyebrow_sprite->getScaleX(), 0.23f);
    for (const Worn& w : kWorn) {
        SCOPED_TRACE(w.image);
        EXPECT_EQ(wornImage(w.code), w.image);
        expectAt(worn(w.code), w.at);
        EXPECT_EQ(worn(w.code)->getLocalZOrder(), 10);
    }
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.code);
        EXPECT_LT(button(b.code)->getPositionX(), -1400.f);
        EXPECT_EQ(button(b.code)->getLocalZOrder(), b.z);
    }
    advance(0.5f);
    for (const Button& b : kButtons)
        expectAt(button(b.code), b.place);

    EXPECT_EQ(scene->hair_open + scene->top_open + scene->earring_open + scene->necklace_open +
                  scene->bracelet_open + scene->prop_open + scene->tail_open,
              0);
    EXPECT_EQ(scene->page, 0);
    expectAt(scene->side_panel, {1500, 520});
    EXPECT_FLOAT_EQ(scene->side_panel->getScaleY(), 1.2f);
    expectAt(scene->next_arrow, {1500, 150});
    expectAt(scene->prev_arrow, {1500, 905});
}

// The lock marks are tested with the makeup table's, in tests/game/catalogue.
TEST_F(LayoutTest, EveryItemWaitsInItsSlotAtScaleZero) {
    ASSERT_TRUE(enter());
    for (int code = 1; code <= 7; ++code) {
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "category " << code << " item " << n);
            eng::Sprite* it = item(code, n);
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->getParent(), scene);
            EXPECT_EQ(it->getLocalZOrder(), 10);
            EXPECT_EQ(it->getScaleX(), 0.f);
            expectAt(it, kSlotCentres[(n - 1) % 5]);
        }
    }
    EXPECT_EQ(item(kTop, 1)->imageFile(), "Top 1_Penal.png");
    EXPECT_EQ(item(kNecklace, 10)->imageFile(), "Dressupnecklace 10_Penal.png");
}

TEST_F(LayoutTest, ButtonsAreHitWhereTheyAreDuringTheirFlyIn) {
    launch();
    ASSERT_TRUE(showWardrobe());
    // Where the Top button will stop, before it is there: nothing opens.
    tap(70, 820);
    EXPECT_EQ(openFlag(kTop), 0);

    // Its right edge has just come onto the screen, left of where it stops.
    while (button(kTop)->boundingBox().maxX() < 3.f)
        frames(1);
    const eng::Rect box = button(kTop)->boundingBox();
    ASSERT_LT(box.minX(), 0.f);
    tap(1.f, box.midY());
    EXPECT_EQ(openFlag(kTop), 1);
    EXPECT_TRUE(logged("Main dress_btn"));
}

TEST_F(LayoutTest, TheVideoButtonAsksForAVideoAndRestsInputWhileItKeepsPulsing) {
    ASSERT_TRUE(enter());
    ASSERT_NE(scene->video_menu, nullptr);
    expectAt(scene->video_menu, {200, 820});
    EXPECT_EQ(scene->video_menu->getLocalZOrder(), 100);
    EXPECT_EQ(scene->video_button->getTag(), 1);

    tap(200, 820);
    EXPECT_EQ(sounds(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(host.callCount("displayVideoAds"), 1u);
    EXPECT_FALSE(inputOn());
    advance(0.7f);
    EXPECT_FALSE(inputOn());
    advance(0.15f);
    EXPECT_TRUE(inputOn());

    float smallest = 1, largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        smallest = std::min(smallest, scene->video_button->getScale());
        largest = std::max(largest, scene->video_button->getScale());
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.0f, 0.01f);
}

TEST_F(LayoutTest, TheSettingsPanelLiesOnTopOfEverything) {
    ASSERT_TRUE(enter());
    const auto panels = childrenOf<class Setting_Playarea>(scene);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->getLocalZOrder(), 550);
    EXPECT_EQ(scene->childrenInDrawOrder().back(), panels[0]);
    EXPECT_TRUE(logged("Main Setting_Playarea"));
}

TEST_F(LayoutTest, TheBackKeyLeavesForTheLevelScreen) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    back();
    frames(1);
    EXPECT_TRUE(logged("You pressed back button"));
    EXPECT_NE(running<level_screen>(), nullptr);
}

}  // namespace
