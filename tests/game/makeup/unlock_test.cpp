// Locked items and the rewarded video: the request, the reward through the
// host's callback, the lock mark following the store, and the reward reaching
// the wardrobe's last touch too.

#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "tests/game/makeup/makeup_fixture.h"

namespace {

using namespace makeup_testing;

class UnlockTest : public MakeupFixture {};

TEST_F(UnlockTest, ALockedLensAsksForAVideoAndItsRewardUnlocksIt) {
    ASSERT_TRUE(enter());
    frames(1);
    EXPECT_EQ(visibleMarks(), 45);
    ASSERT_TRUE(openCategory(kLens));
    clearSounds();
    harness().clearLogs();

    tap(slotPoint(4));
    EXPECT_EQ(Makeup_item_clicked, 1);
    EXPECT_EQ(Makeup_eye_lens_count, 4);
    EXPECT_TRUE(logged("videos4"));
    EXPECT_TRUE(logged("Android callRewardedVideo"));
    EXPECT_EQ(host.callCount("callRewardedVideo"), 1u);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(logsStartingWith("case").empty());
    EXPECT_EQ(wornImage(kLens), "Lence 1_Use.png");
    EXPECT_TRUE(inputOn());
    advance(0.5f);
    EXPECT_NEAR(item(kLens, 4)->getScaleX(), 1.f, 1e-5);  // no press pulse
    EXPECT_TRUE(logsStartingWith("makeuplens OPEN").empty());

    deliverReward();
    EXPECT_TRUE(lockMark(kLens, 4)->isVisible());
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("makeuplens[4]"));
    EXPECT_FALSE(lockMark(kLens, 4)->isVisible());
    EXPECT_EQ(visibleMarks(), 44);
    EXPECT_EQ(wornImage(kLens), "Lence 1_Use.png");  // not until touched

    // Logged on every frame from now on.
    harness().clearLogs();
    frames(5);
    EXPECT_EQ(countLogged("makeuplens OPEN 4"), 5u);
    EXPECT_EQ(logsStartingWith("makeuplens OPEN").size(), 5u);

    clearSounds();
    tap(slotPoint(4));
    EXPECT_EQ(wornImage(kLens), "Lence 4_Use.png");
    EXPECT_EQ(effects().front(), "texture_change.mp3");
    EXPECT_EQ(host.callCount("callRewardedVideo"), 1u);
}

TEST_F(UnlockTest, OnlyLensUnlocksAreLoggedEveryFrame) {
    launch();
    store().setBoolForKey("makeuplens[10]", true);
    store().setBoolForKey("makeuplens[2]", true);
    store().setBoolForKey("makeupneckless[6]", true);
    harness().clearLogs();
    ASSERT_TRUE(showMakeup());  // its first frame
    EXPECT_FALSE(lockMark(kLens, 10)->isVisible());
    EXPECT_FALSE(lockMark(kNecklace, 6)->isVisible());
    EXPECT_EQ(visibleMarks(), 42);
    EXPECT_EQ(logsStartingWith("makeuplens OPEN"),
              (std::vector<std::string>{"makeuplens OPEN 2", "makeuplens OPEN 10"}));
}

// The reward unlocks the items touched last, in both play areas: here a
// locked necklace in the wardrobe, then a locked eyelash at the makeup table.
TEST_F(UnlockTest, OneRewardAlsoUnlocksTheLastDressUpItemOfTheRun) {
    launch();
    Dressup_playarea* wardrobe = show<Dressup_playarea>();
    ASSERT_NE(wardrobe, nullptr);
    advance(0.6f);
    tap(worldCentre(wardrobe->necklace_button));
    advance(1.3f);
    tap(715 + 4, 400 + 4);  // necklace 4 in its slot
    ASSERT_EQ(Dressup_item_clicked, 4);
    ASSERT_EQ(Dressup_neckless_count, 4);

    ASSERT_TRUE(showMakeup());
    ASSERT_TRUE(openCategory(kEyelash));
    tap(slotPoint(2));
    EXPECT_EQ(Makeup_item_clicked, 2);
    EXPECT_EQ(Makeup_eye_lash_count, 2);
    EXPECT_EQ(host.callCount("callRewardedVideo"), 2u);

    deliverReward();
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("makeuplash[2]"));
    EXPECT_TRUE(store().getBoolForKey("neckless[4]"));
    EXPECT_FALSE(lockMark(kEyelash, 2)->isVisible());
}

// A touch on another item between the request and the reward moves the
// counter: the reward goes to that item, here a free one.
TEST_F(UnlockTest, TheRewardGoesToTheItemTouchedLast) {
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openCategory(kNecklace));
    tap(slotPoint(2));
    tap(slotPoint(3));
    ASSERT_EQ(wornImage(kNecklace), "Neckless 3_Use.png");
    advance(0.8f);
    deliverReward();
    frames(1);
    EXPECT_TRUE(store().getBoolForKey("makeupneckless[3]"));
    EXPECT_FALSE(store().getBoolForKey("makeupneckless[2]"));
    EXPECT_TRUE(lockMark(kNecklace, 2)->isVisible());
}

}  // namespace
