#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "game/app/shared_state.h"
#include "platform/automation/stand_in_host.h"

namespace {

using automation::HostConfig;
using automation::RewardMode;
using automation::StandInHost;

// Records what the host asks of the program around it and answers its
// dialogs as told.
struct FakeSurroundings : automation::HostSurroundings {
    // Kept in call order, since tests compare the whole list and not just its contents.
    std::vector<std::string> calls;
    std::vector<double> rewardDelays;
    bool leave = false;
    bool watch = false;
    // Counts both kinds of dialog together, so a test expecting 0 rules out either.
    int dialogs = 0;

    void hostCalled(const std::string& name) override { calls.push_back(name); }
    bool askLeave() override {
        ++dialogs;
        return leave;
    }
    bool askWatchVideo() override {
        ++dialogs;
        return watch;
    }
    // Only notes the delay and starts no timer, so no test has to wait for a reward.
    void rewardAfter(double seconds) override { rewardDelays.push_back(seconds); }
};

HostConfig config(float bannerScale, RewardMode reward = RewardMode::Skip,
                  std::vector<std::string> missing = {}) {
    HostConfig c;
    c.bannerScale = bannerScale;
    c.reward = reward;
    c.missing = std::move(missing);
    return c;
}

class StandInHostTest : public testing::Test {
protected:
    // The Director outlives a test, so without the reset an end request made in one would still be
    // set in the next.
    ~StandInHostTest() override { eng::Director::reset(); }

    // Looks the method up as AdmobHelper does and calls it when found.
    bool call(StandInHost& host, const char* name, const char* signature = "()V") {
        host::MethodInfo info;
        if (!host.getStaticMethodInfo(info, AppActivityClassName, name, signature)) return false;
        // The return type in the signature picks the call; "()F" is the only one that updates
        // answer, anything else is called as void.
        if (std::string(signature) == "()F") {
            answer = host.callStaticFloatMethod(info);
        } else {
            host.callStaticVoidMethod(info);
        }
        host.deleteLocalRef(info.classRef);
        return true;
    }

    FakeSurroundings around;
    float answer = 0;
};

TEST_F(StandInHostTest, AnswersTheBannerScaleAndReportsEveryCall) {
    StandInHost host(config(0.85f), around);
    EXPECT_TRUE(call(host, "getScaleLevel", "()F"));
    EXPECT_FLOAT_EQ(answer, 0.85f);
    for (const char* name : {"displayVideoAds", "showFullAd", "rateUs", "shareApp", "moreGames"}) {
        EXPECT_TRUE(call(host, name)) << name;
    }
    EXPECT_EQ(around.calls,
              (std::vector<std::string>{"getScaleLevel", "displayVideoAds", "showFullAd", "rateUs",
                                        "shareApp", "moreGames"}));
    EXPECT_EQ(around.dialogs, 0);
}

TEST_F(StandInHostTest, HasOnlyTheActivitysMethodsWithTheirSignatures) {
    StandInHost host(config(1.f, RewardMode::Skip, {"rateUs"}), around);
    host::MethodInfo info;
    EXPECT_FALSE(host.getStaticMethodInfo(info, "com/other/App", "moreGames", "()V"));
    EXPECT_FALSE(call(host, "getScaleLevel", "()V"));
    EXPECT_FALSE(call(host, "moreGames", "()F"));
    EXPECT_FALSE(call(host, "exitDialog"));  // the host's name is "extiDialog"
    EXPECT_FALSE(call(host, "rateUs"));      // configured as missing
    EXPECT_TRUE(call(host, "shareApp"));
    // The refused lookups above leave no entry; only the call that went through is listed.
    EXPECT_EQ(around.calls, std::vector<std::string>{"shareApp"});
}

TEST_F(StandInHostTest, LeavingFromTheExitDialogEndsTheApp) {
    StandInHost host(config(1.f), around);
    call(host, "extiDialog");
    EXPECT_FALSE(eng::Director::getInstance()->isEndRequested());
    around.leave = true;
    call(host, "extiDialog");
    EXPECT_TRUE(eng::Director::getInstance()->isEndRequested());
    EXPECT_EQ(around.dialogs, 2);
}

struct RewardCase {
    RewardMode mode;
    bool watch;  // the player's answer when asked
    int dialogs;
    std::vector<double> delays;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of RewardCase. The
// names are indexed by the mode's value and must follow the order of RewardMode.
void PrintTo(const RewardCase& c, std::ostream* os) {
    const char* modes[] = {"ask", "watch", "skip"};
    *os << "--reward " << modes[int(c.mode)] << (c.watch ? ", watched" : ", declined");
}

class RewardedVideo : public StandInHostTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedVideo, IsRewardedOneSecondLaterWhenWatched) {
    const RewardCase& c = GetParam();
    StandInHost host(config(1.f, c.mode), around);
    around.watch = c.watch;
    EXPECT_TRUE(call(host, "callRewardedVideo"));
    EXPECT_EQ(around.dialogs, c.dialogs);
    EXPECT_EQ(around.rewardDelays, c.delays);
}

// For Watch and Skip the player's answer is set against the expected outcome: Watch with false
// still gives one delay of 1.0, and Skip with true gives none, both with 0 dialogs. A host that
// consulted the answer there would fail.
INSTANTIATE_TEST_SUITE_P(Modes, RewardedVideo,
                         testing::Values(RewardCase{RewardMode::Ask, true, 1, {1.0}},
                                         RewardCase{RewardMode::Ask, false, 1, {}},
                                         RewardCase{RewardMode::Watch, false, 0, {1.0}},
                                         RewardCase{RewardMode::Skip, true, 0, {}}));

}  // namespace
