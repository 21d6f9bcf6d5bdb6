// The rate-us popup over the locked wardrobe: what it shows, that it keeps
// every other touch from the level screen, and its close and back keys.

#include <string>

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "game/front/HelloWorld.h"
#include "game/level/Rate_Us_Popup_screen.h"
#include "tests/game/level/level_fixture.h"

namespace {

using level_tests::kOpenSpot;
using level_tests::LevelFixture;

// Hiding the popup moves its parts to this point instead of removing them, so the tests compare
// positions.
constexpr eng::Vec2 kOutOfSight{2000, 2000};

class RatePopupTest : public LevelFixture {
protected:
    // Null until openPopup succeeds, so each test asserts that call before it reads a part.
    Rate_Us_Popup_screen* popup = nullptr;

    // Reaches the popup as a player does, by touching the wardrobe button on the level screen.
    // Exactly one popup must then be among the level's children; with none or several, popup stays
    // null and the failure gives the number found.
    [[nodiscard]] ::testing::AssertionResult openPopup() {
        ::testing::AssertionResult opened = openLevel();
        if (!opened) return opened;
        tapCentre(level->dressup_button);
        const auto popups = childrenOf<Rate_Us_Popup_screen>(level);
        if (popups.size() != 1) {
            return ::testing::AssertionFailure() << popups.size() << " popups, not 1";
        }
        popup = popups[0];
        return opened;
    }
    // Takes the popup's node as an argument and checks six parts one by one, since each has to be
    // moved by itself. The comparison is exact, which 2000 allows because a float holds it without
    // rounding.
    void expectHidden(Rate_Us_Popup_screen* p) {
        const eng::Node* parts[] = {p->backdrop_menu, p->popup_board, p->unlock_label,
                                    p->rate_label,    p->rate_item,   p->close_item};
        for (const eng::Node* part : parts)
            EXPECT_EQ(part->getPosition(), kOutOfSight);
    }
};

TEST_F(RatePopupTest, ShowsTheBoardTwoWhiteLinesAndThePulsingRateButton) {
    ASSERT_TRUE(openPopup());
    EXPECT_EQ(popup->backdrop_item->getTag(), 1000);
    EXPECT_EQ(popup->backdrop_item->getNormalImage()->imageFile(), "level_Background.png");
    EXPECT_EQ(popup->popup_board->imageFile(), "rate_popup.png");
    EXPECT_EQ(popup->rate_item->getTag(), 2000);
    EXPECT_EQ(popup->close_item->getTag(), 3000);
    EXPECT_EQ(popup->rate_menu->getPosition(), (eng::Vec2{293.14389f, 391.198425f}));
    EXPECT_EQ(popup->close_menu->getPosition(), (eng::Vec2{481.835602f, 391.198425f}));
    EXPECT_FLOAT_EQ(popup->close_item->getScale(), 0.8f);

    // Holds only what differs between the two lines; x, font size and colour are the same for both
    // and stand in the loop.
    struct Line {
        const eng::Label* label;
        const char* text;
        float y;
    };
    for (const Line& l : {Line{popup->unlock_label, "To Unlock This View", 605.857361f},
                          Line{popup->rate_label, "Rate This Game", 550}}) {
        EXPECT_EQ(l.label->getString(), l.text);
        EXPECT_FLOAT_EQ(l.label->getFontSize(), 40);
        EXPECT_EQ(l.label->getColor(), (eng::Color3B{255, 255, 255}));
        EXPECT_EQ(l.label->getPosition(), (eng::Vec2{384.997955f, l.y}));
        EXPECT_GT(l.label->getContentSize().width, 0);  // the font was found
    }

    // The button shrinks from 0.9 to 0.85 in 0.8 s and grows back in the next 0.8 s. The tolerance
    // is a tenth of that 0.05 swing, so a button that stands still fails the middle check.
    EXPECT_NEAR(popup->rate_item->getScale(), 0.9f, 0.005f);
    advance(0.8f);
    EXPECT_NEAR(popup->rate_item->getScale(), 0.85f, 0.005f);
    advance(0.8f);
    EXPECT_NEAR(popup->rate_item->getScale(), 0.9f, 0.005f);
}

TEST_F(RatePopupTest, KeepsEveryOtherTouchFromTheLevelScreen) {
    ASSERT_TRUE(openPopup());
    advance(0.6f);
    // The bubble with the highest number is moved to the open spot, so the first touch below has a
    // real target. With a count of 0 there would be nothing to place, hence the assertion.
    const int n = level->bubble_count;
    ASSERT_GE(n, 1);
    placeBubble(n, kOpenSpot);
    // Opening the popup may already have played sounds, so the later check compares with this
    // count, not with zero.
    const size_t sounds = effects().size();

    tap(kOpenSpot);                    // a bubble
    tapCentre(level->spa_button);      // a mode
    tapCentre(level->video_button);    // the video button
    tap(65, 940);                      // home
    tapCentre(level->dressup_button);  // the locked wardrobe again
    tap(384, 100);                     // nothing in particular
    // Gives a scene change a frame to happen, so a home touch that got through would show in the
    // running scene.
    frames(1);
    EXPECT_EQ(effects().size(), sounds);
    EXPECT_EQ(host.callCount("displayVideoAds"), 0u);
    EXPECT_EQ(running<level_screen>(), level);
    EXPECT_EQ(childrenOf<Rate_Us_Popup_screen>(level).size(), 1u);
    EXPECT_EQ(level->particle_kind, 3);
}

TEST_F(RatePopupTest, RatingClicksAsksTheHostStoresTheRatingAndHides) {
    ASSERT_TRUE(openPopup());
    tapCentre(popup->rate_item);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    EXPECT_EQ(host.callCount("rateUs"), 1u);
    EXPECT_EQ(store().getIntegerForKey("chack_lock_level"), 2);
    // The running game reads this shared value and the next run the stored key, so both must
    // become 2.
    EXPECT_EQ(get_rateus_item, 2);
    expectHidden(popup);

    // Flushed: the next run finds it.
    relaunch();
    EXPECT_EQ(store().getIntegerForKey("chack_lock_level"), 2);
}

TEST_F(RatePopupTest, CloseHidesItStoresNothingAndTheNextTouchBringsANewOne) {
    ASSERT_TRUE(openPopup());
    tapCentre(popup->close_item);
    EXPECT_EQ(countEffect("click.mp3"), 1u);
    expectHidden(popup);
    // The key must be absent altogether; reading an integer could not tell a missing key from a
    // stored default.
    EXPECT_FALSE(store().hasKey("chack_lock_level"));
    EXPECT_EQ(get_rateus_item, 1);
    frames(1);
    EXPECT_EQ(level->dressup_button->getOpacity(), 180);

    // The level screen takes touches again.
    tapCentre(level->dressup_button);
    // One sound comes from openPopup and one from the touch above.
    EXPECT_EQ(countEffect("level_viewtap.mp3"), 2u);
    const auto popups = childrenOf<Rate_Us_Popup_screen>(level);
    // The closed popup is still a child of the level, only out of sight, so the new one comes
    // second in the list.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0], popup);
    EXPECT_NE(popups[1]->backdrop_menu->getPosition(), kOutOfSight);
}

TEST_F(RatePopupTest, TheBackKeyLeadsToTheMainMenu) {
    ASSERT_TRUE(openPopup());
    back();
    EXPECT_GE(countLogged("You pressed back button"), 1u);
    frames(1);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

}  // namespace
