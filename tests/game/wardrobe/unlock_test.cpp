// Locked items and the rewarded video: the request, the reward through the
// host's callback, the lock mark following the store, and what persists. The
// round trip of every category is tested with the makeup table's, in
// tests/game/catalogue.

#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "game/level/level_screen.h"
#include "tests/game/wardrobe/dressup_fixture.h"

namespace {

using namespace dressup_testing;

class UnlockTest : public DressupFixture {};

TEST_F(UnlockTest, TouchingALockedItemAsksForAVideoAndDressesNothing) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    clearSounds();
    harness().clearLogs();

    tap(slotOf(2));
    EXPECT_EQ(Dressup_item_clicked, kTop);
    EXPECT_EQ(Dressup_dress_top_count, 2);
    EXPECT_EQ(scene->cheer_x, int(worn(kTop)->getPositionX()));
    EXPECT_EQ(scene->cheer_y, int(worn(kTop)->getPositionY()));
    EXPECT_TRUE(logged("videos2"));
    EXPECT_TRUE(logged("Android callRewardedVideo"));
    EXPECT_EQ(host.callCount("callRewardedVideo"), 1u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(logsStartingWith("case").empty());
    EXPECT_EQ(wornImage(kTop), "Top 1_Use.png");
    EXPECT_TRUE(inputOn());
    advance(0.5f);
    EXPECT_NEAR(item(kTop, 2)->getScaleX(), 0.7f, 1e-4);  // no press pulse

    tap(slotOf(2));  // no video yet: it asks again
    EXPECT_EQ(host.callCount("callRewardedVideo"), 2u);
}

// The reward unlocks whatever was touched last, also a free item, and in both
// play areas.
TEST_F(UnlockTest, TheRewardGoesToTheItemsTouchedLast) {
    ASSERT_TRUE(enter());
    openCategory(kNecklace);
    tap(slotOf(4));
    tap(slotOf(3));  // free: worn at once
    advance(1.1f);
    deliverReward();
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("neckless[3]"));
    EXPECT_FALSE(store().getBoolForKey("neckless[4]"));
    EXPECT_TRUE(lockMark(kNecklace, 4)->isVisible());

    // As the makeup table leaves them after a touch on its locked lens 4.
    Makeup_item_clicked = 1;
    Makeup_eye_lens_count = 4;
    tap(slotOf(4));
    deliverReward();
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("makeuplens[4]"));
    EXPECT_TRUE(store().getBoolForKey("neckless[4]"));
    EXPECT_FALSE(lockMark(kNecklace, 4)->isVisible());
}

// A slot's exact centre is also the centre of every hidden card parked there
// at scale 0; only the card shown is touched, so the reward opens that one.
TEST_F(UnlockTest, ATouchOnASlotCentreAsksForOneVideoForTheCardShown) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    harness().clearLogs();

    tap(715, 650);  // the centre of slot 2: Top 2 shown, its hidden twins at 0
    EXPECT_EQ(countLogged("videos2"), 1u);
    EXPECT_EQ(host.callCount("callRewardedVideo"), 1u);
    EXPECT_EQ(Dressup_item_clicked, kTop);
    EXPECT_EQ(Dressup_dress_top_count, 2);
    EXPECT_EQ(wornImage(kTail), "Tail 1_Use.png");

    deliverReward();
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("dress[2]"));
    EXPECT_FALSE(store().getBoolForKey("tail[7]"));
    EXPECT_FALSE(lockMark(kTop, 2)->isVisible());
}

TEST_F(UnlockTest, MarksOfItemsUnlockedEarlierGoOnTheFirstFrame) {
    launch();
    store().setBoolForKey("tail[10]", true);
    store().setBoolForKey("dress[2]", true);
    ASSERT_TRUE(showWardrobe());
    EXPECT_FALSE(lockMark(kTail, 10)->isVisible());
    EXPECT_FALSE(lockMark(kTop, 2)->isVisible());
    EXPECT_EQ(visibleMarks(), 33);
}

// Leaving discards everything but the unlocks: the next wardrobe starts from
// item 1 of every category, also in the next run of the app.
TEST_F(UnlockTest, AWardrobeOpenedAgainStartsFromItemOneAndKeepsTheUnlocks) {
    ASSERT_TRUE(enter());
    openCategory(kTop);
    tap(slotOf(2));
    deliverReward();
    frames(1);
    tap(slotOf(2));
    ASSERT_EQ(wornImage(kTop), "Top 2_Use.png");
    advance(1.1f);
    back();
    frames(1);
    level_screen* level = running<level_screen>();
    ASSERT_NE(level, nullptr);

    store().setIntegerForKey("chack_lock_level", 2);  // rated
    frames(1);
    tap(worldCentre(level->dressup_button));
    advance(3.1f);
    scene = running<Dressup_playarea>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(wornImage(kTop), "Top 1_Use.png");
    EXPECT_EQ(openFlag(kTop), 0);
    EXPECT_EQ(item(kTop, 2)->getScaleX(), 0.f);
    EXPECT_FALSE(lockMark(kTop, 2)->isVisible());
    EXPECT_EQ(visibleMarks(), 34);

    relaunch();
    ASSERT_TRUE(showWardrobe());
    EXPECT_FALSE(lockMark(kTop, 2)->isVisible());
    EXPECT_EQ(visibleMarks(), 34);
}

}  // namespace
