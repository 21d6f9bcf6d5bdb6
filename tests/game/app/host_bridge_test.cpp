// Requests to the host: method names, signatures, released class references
// and the log lines, with the host having or lacking each method.

#include <string>
#include <vector>

#include "game/app/AdmobHelper.h"
#include "game/app/shared_state.h"
#include "platform/host.h"
#include "tests/game/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

struct Request {
    void (*call)();
    const char* javaName;
    const char* alwaysLogged;  // "" when the request logs nothing
};

const Request kVoidRequests[] = {
    {&AdmobHelper::exitDialog, "extiDialog", ""},
    {&AdmobHelper::showVideo, "displayVideoAds", "showVideo"},
    {&AdmobHelper::hint_rewarded, "callRewardedVideo", "Android callRewardedVideo"},
    {&AdmobHelper::showAdFullScreen, "showFullAd", "Android full screen called"},
    {&AdmobHelper::rateUs, "rateUs", ""},
    {&AdmobHelper::shareApp, "shareApp", ""},
    {&AdmobHelper::moreGames, "moreGames", ""},
};

class HostBridgeTest : public GameFixture {};

TEST_F(HostBridgeTest, EachRequestCallsItsMethodAndReleasesTheClass) {
    harness();
    for (const Request& r : kVoidRequests) {
        SCOPED_TRACE(r.javaName);
        host.clearCalls();
        harness().clearLogs();
        r.call();
        EXPECT_EQ(host.lookups(), std::vector<std::string>{std::string(r.javaName) + " ()V"});
        EXPECT_EQ(host.calls(), std::vector<std::string>{r.javaName});
        EXPECT_EQ(host.openClassRefs(), 0);
        if (*r.alwaysLogged) {
            EXPECT_TRUE(logged(r.alwaysLogged));
        }
    }
}

TEST_F(HostBridgeTest, AMissingMethodIsSkippedButAlwaysLinesAreStillLogged) {
    harness();
    for (const Request& r : kVoidRequests) {
        SCOPED_TRACE(r.javaName);
        host.setMissing(r.javaName);
        harness().clearLogs();
        r.call();
        EXPECT_EQ(host.callCount(r.javaName), 0u);
        if (*r.alwaysLogged) {
            EXPECT_TRUE(logged(r.alwaysLogged));
        }
    }
    EXPECT_EQ(host.openClassRefs(), 0);
}

TEST_F(HostBridgeTest, BannerScaleIsStoredAndLogged) {
    harness();
    host.setScaleLevel(0.85f);
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(scale_view, 0.85f);
    EXPECT_TRUE(logged("Get Scale Height 0.850000"));
    EXPECT_EQ(host.lookups(), std::vector<std::string>{"getScaleLevel ()F"});
    EXPECT_EQ(host.openClassRefs(), 0);
}

TEST_F(HostBridgeTest, WithoutABannerScaleNothingChanges) {
    harness();
    host.setMissing("getScaleLevel");
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(scale_view, 1.0f);
    EXPECT_TRUE(logsStartingWith("Get Scale Height").empty());

    host::setCurrentHost(nullptr);  // no host at all
    AdmobHelper::getScale_View();
    AdmobHelper::showVideo();
    EXPECT_FLOAT_EQ(scale_view, 1.0f);
    EXPECT_EQ(countLogged("showVideo"), 1u);
}

}  // namespace
