// The loading screen: ten seconds of animation whatever the player does.

#include "game/front/Loading_Screen.h"
#include "game/front/HelloWorld.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class LoadingScreenTest : public GameFixture {};

TEST_F(LoadingScreenTest, ReplacesItselfAfterTenSecondsWhateverThePlayerDoes) {
    options.frameSize = {576, 768};  // touches go through a scaled view
    launch();
    for (int second = 1; second <= 9; ++second) {
        advance(1.f);
        ASSERT_NE(running<Loading_Screen>(), nullptr) << "at " << second << " s";
        for (eng::Vec2 p : {eng::Vec2(384, 480), eng::Vec2(100, 200), eng::Vec2(700, 900)}) {
            tap(p);
        }
    }
    EXPECT_TRUE(logged("x= 100.000000  y = 200.000000"));  // each touch's end is logged
    EXPECT_TRUE(effects().empty());
    for (const std::string& call : host.calls())
        EXPECT_EQ(call, "getScaleLevel");

    advance(1.f);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

TEST_F(LoadingScreenTest, IsReplacedAtTenSecondsNotBefore) {
    launch();
    advance(9.95f);
    EXPECT_NE(running<Loading_Screen>(), nullptr);
    advance(0.1f);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

TEST_F(LoadingScreenTest, BackKeyAsksForTheExitDialogAndTheTimersRunOn) {
    launch();
    frames(1);
    back();
    EXPECT_TRUE(logged("You pressed back button"));
    EXPECT_EQ(host.calls(), std::vector<std::string>{"extiDialog"});
    advance(10.f);
    EXPECT_NE(running<HelloWorld>(), nullptr);
}

TEST_F(LoadingScreenTest, TimelineOfTheChildrenTheTitleAndTheIndicator) {
    launch();
    advance(2.95f);
    Loading_Screen* screen = running<Loading_Screen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->loading->getScale(), 0.f);  // grows from 3 s
    EXPECT_NEAR(screen->boy->getPositionX(), 642.574829f, 1e-3);
    EXPECT_NEAR(screen->title->getPositionY(), 1500 - 700 * (0.95f / 2), 8.f);

    advance(1.1f);  // past 4 s
    EXPECT_NEAR(screen->title->getPositionX(), 384.f, 1e-3);
    EXPECT_NEAR(screen->title->getPositionY(), 800.f, 1e-3);
    EXPECT_NEAR(screen->girl->getPositionX(), 135.414459f, 1e-3);
    EXPECT_NEAR(screen->girl->getPositionY(), 210.552643f, 1e-3);
    EXPECT_EQ(screen->trees[1]->getAnchorPoint(), eng::Vec2(0.5f, 0.f));

    advance(2.f);  // past 6 s
    EXPECT_FLOAT_EQ(screen->loading->getScale(), 1.f);
}

}  // namespace
