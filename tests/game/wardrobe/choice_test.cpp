// Choosing items beyond what both catalogues do alike (tests/game/catalogue):
// the worn image's canvas, the touches that choose more than one thing, and
// a bubble over an item.

#include <filesystem>
#include <string>

#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"
#include "tests/game/support/linked_assets.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using namespace dressup_testing;

class ChoiceTest : public DressupFixture {};

// Every worn image of a category is shown on the canvas of the first one. The
// stand-in for Top 3 here is another size, which a full image swap would show.
class TextureSwapTest : public ChoiceTest {
protected:
    TextureSwapTest() { options.assetDir = assets_.path().string(); }
    static bool swap(const std::filesystem::path& built, const std::filesystem::path& here) {
        if (built.filename() != "Top 3_Use.png") return false;
        std::filesystem::create_symlink(built.parent_path() / "Tail 3_Use.png", here);
        return true;
    }
    testing_support::LinkedAssets assets_{swap};
};

TEST_F(TextureSwapTest, KeepsTheDisplayedRectangleOfItemOne) {
    ASSERT_TRUE(enter());
    const eng::Size itemOne = worn(kTop)->getContentSize();
    const eng::Vec2 at = worn(kTop)->getPosition();
    openCategory(kTop);
    tap(slotOf(3));

    ASSERT_NE(worn(kTop)->getTexture(), nullptr);
    EXPECT_EQ(worn(kTop)->getTexture()->name(), "Top 3_Use.png");
    ASSERT_NE(worn(kTop)->getTexture()->getContentSize(), itemOne);  // the stand-in differs
    EXPECT_EQ(worn(kTop)->getContentSize(), itemOne);
    EXPECT_EQ(worn(kTop)->getTextureRect().size, itemOne);
    EXPECT_EQ(worn(kTop)->getPosition(), at);
    EXPECT_EQ(worn(kTop)->getScaleX(), 1.f);
    EXPECT_EQ(worn(kTop)->getLocalZOrder(), 10);
}

// During a page flip a slot holds the outgoing and the incoming item; one touch
// chooses both, in item order, so the higher one is worn.
TEST_F(ChoiceTest, APageFlipTouchChoosesBothItemsOfTheSlotInItemOrder) {
    ASSERT_TRUE(enter({"dress[6]"}));
    openCategory(kTop);
    tapNextArrow();
    advance(0.75f);
    ASSERT_GT(item(kTop, 1)->getScaleX(), 0.1f);
    ASSERT_GT(item(kTop, 6)->getScaleX(), 0.1f);
    harness().clearLogs();
    clearSounds();

    tap(slotPoint(1));
    EXPECT_EQ(Dressup_dress_top_count, 6);
    EXPECT_EQ(wornImage(kTop), "Top 6_Use.png");
    const std::vector<std::string> lines = cheers();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"texture_change.mp3", cheerSound(lines[0]),
                                                  "texture_change.mp3", cheerSound(lines[1])}));
}

TEST_F(ChoiceTest, ABubbleOverAnItemPopsWhileTheItemIsChosen) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    ASSERT_FALSE(scene->bubble_field.liveTags().empty());
    const int tag = scene->bubble_field.liveTags().back();
    eng::Sprite* bubble = scene->bubbles[tag];
    bubble->setPosition(slotPoint(3));
    clearSounds();

    tap(slotPoint(3));
    EXPECT_EQ(scene->touched_bubble, tag);
    EXPECT_TRUE(logged("bubble fuitu"));
    EXPECT_EQ(effects().front(), "Bubble_pop.mp3");
    EXPECT_EQ(wornImage(kTop), "Top 3_Use.png");
    advance(0.3f);
    EXPECT_EQ(scene->bubbles[tag], nullptr);  // parked, then gone
    EXPECT_EQ(scene->getChildByTag(tag), nullptr);
}

}  // namespace
