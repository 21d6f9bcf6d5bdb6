// The banner adjustment: screens ask the host for the banner scale, shrink
// with their top edge fixed, and correct touches for the banner.

#include <ostream>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/app/shared_state.h"
#include "game/front/HelloWorld.h"
#include "game/front/LanguageSelection.h"
#include "game/front/Loading_Screen.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class ViewScaleTest : public GameFixture {
protected:
    // The running layer's bottom edge in design space.
    float bottomEdge() { return harness().runningLayer()->convertToWorldSpace({384, 0}).y; }
    float topEdge() { return harness().runningLayer()->convertToWorldSpace({384, 1024}).y; }
};

TEST_F(ViewScaleTest, MainMenuShrinksToTheFirstAnswerOverHalfASecond) {
    launchToMainMenu();  // the host answered 1.0 throughout the loading screen
    ASSERT_NE(running<HelloWorld>(), nullptr);
    host.setScaleLevel(0.9f);
    host.clearCalls();

    frames(3);
    EXPECT_EQ(host.callCount("getScaleLevel"), 1u);
    EXPECT_TRUE(logged("Get Scale Height 0.900000"));
    EXPECT_TRUE(logged("not zero call= 0.900000"));
    EXPECT_TRUE(logged("zorvik_VIEW_SCALE= 0.900000"));

    advance(0.25f);
    HelloWorld* menu = running<HelloWorld>();
    EXPECT_LT(menu->getScaleY(), 0.99f);
    EXPECT_GT(menu->getScaleY(), 0.91f);

    advance(0.3f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(menu->getScaleX(), 1.0f);
    EXPECT_NEAR(topEdge(), 1024.f, 1e-3);
    EXPECT_NEAR(bottomEdge(), 102.4f, 1e-3);

    advance(1.f);
    EXPECT_EQ(host.callCount("getScaleLevel"), 1u);
}

TEST_F(ViewScaleTest, LoadingScreenAsksFromFiveSecondsAndShrinksOverOneSecond) {
    host.setScaleLevel(0.9f);
    launch();
    advance(4.9f);
    EXPECT_EQ(host.callCount("getScaleLevel"), 0u);
    EXPECT_FLOAT_EQ(running<Loading_Screen>()->getScaleY(), 1.0f);

    advance(0.6f);
    EXPECT_EQ(host.callCount("getScaleLevel"), 1u);
    EXPECT_GT(running<Loading_Screen>()->getScaleY(), 0.9f);
    advance(0.6f);
    EXPECT_FLOAT_EQ(running<Loading_Screen>()->getScaleY(), 0.9f);
    EXPECT_NEAR(bottomEdge(), 102.4f, 1e-3);
}

TEST_F(ViewScaleTest, WithAHostAlwaysAnsweringOneNothingShrinksAndEveryScreenAsksEachFrame) {
    launchToMainMenu();
    EXPECT_FLOAT_EQ(scale_view, 1.0f);
    EXPECT_TRUE(logged("continues call= 1.000000"));
    EXPECT_TRUE(logsStartingWith("zorvik_VIEW_SCALE").empty());

    host.clearCalls();
    frames(30);
    EXPECT_EQ(host.callCount("getScaleLevel"), 30u);

    tap(100, 310.310699f);  // language overlay: it asks as well
    frames(1);
    host.clearCalls();
    frames(30);
    EXPECT_EQ(host.callCount("getScaleLevel"), 60u);
    EXPECT_FLOAT_EQ(running<HelloWorld>()->getScaleY(), 1.0f);
}

TEST_F(ViewScaleTest, AScreenOpenedAfterTheAnswerScalesWithoutAsking) {
    host.setScaleLevel(0.9f);
    launchToMainMenu();
    EXPECT_EQ(host.callCount("getScaleLevel"), 1u);  // the loading screen's question
    frames(3);
    EXPECT_EQ(countLogged("not zero call= 0.900000"), 2u);
    advance(0.55f);
    HelloWorld* menu = running<HelloWorld>();
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0.9f);

    // The language button shows lower on the shrunk menu; the overlay then
    // shrinks itself at once, on top of the menu's scale.
    tap(menu->language_menu->convertToWorldSpace({0, 0}));
    frames(3);
    const auto overlays = childrenOf<LanguageSelection>(menu);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_FLOAT_EQ(overlays[0]->getScaleY(), 0.9f);
    EXPECT_NEAR(overlays[0]->convertToWorldSpace({384, 0}).y, 1024.f - 0.81f * 1024.f, 1e-2);
    EXPECT_EQ(host.callCount("getScaleLevel"), 1u);
}

// Banner offset: with a banner, touches are tested 40 units lower, in the
// layer's own coordinates; without one, where they land.
struct BannerCase {
    float banner;  // the host's answer
    bool nearTop;  // the touch is placed relative to the box's top (else its bottom)
    float dy;      // ... this far above it
    bool hits;
};

void PrintTo(const BannerCase& c, std::ostream* os) {
    *os << "banner " << c.banner << ", " << c.dy << " above the box's "
        << (c.nearTop ? "top" : "bottom");
}

class BannerOffset : public ViewScaleTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerOffset, MovesPlayButtonHitTests) {
    const BannerCase& c = GetParam();
    host.setScaleLevel(c.banner);
    launchToMainMenu();
    advance(3.f);  // the play button has grown and shows its last frame
    HelloWorld* menu = running<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    const eng::Rect box = menu->play_button->boundingBox();
    ASSERT_GT(box.size.height, 40.f);

    tap(box.midX(), (c.nearTop ? box.maxY() : box.minY()) + c.dy);
    EXPECT_EQ(countEffect("play_btn.mp3"), c.hits ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerOffset,
                         ::testing::Values(BannerCase{0.9f, true, 20.f, true},
                                           BannerCase{0.9f, false, 10.f, false},
                                           BannerCase{1.0f, true, 20.f, false},
                                           BannerCase{1.0f, false, 10.f, true}));

}  // namespace
