// The game's host calls reaching the Java test host's static methods.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/AdmobHelper.h"
#include "game/app/shared_state.h"
#include "platform/host.h"
#include "tests/jni/java_session.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/jni_fixture.h"

namespace jni_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class JniHostCalls : public JniFixture {};

TEST_F(JniHostCalls, ScaleLevelIsStoredAndLogged) {
    JavaTestHost::setScaleLevel(0.85f);
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(scale_view, 0.85f);
    EXPECT_EQ(logged("Get Scale Height 0.850000"), 1u);
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("getScaleLevel"));
}

// The game asks every frame, and on a phone a frame runs inside one native
// call, where every reference left behind piles up until the VM aborts.
TEST_F(JniHostCalls, ManyCallsLeaveNoLocalReferenceBehind) {
    constexpr int kCalls = 100;
    for (int i = 0; i < kCalls; ++i) {
        AdmobHelper::getScale_View();
    }
    EXPECT_EQ(JavaTestHost::calls().size(), size_t{kCalls});
}

struct VoidOperation {
    const char* javaMethod;
    void (*call)();
    const char* logLine;  // written by the operation, or null
};

constexpr VoidOperation kVoidOperations[] = {
    {"extiDialog", AdmobHelper::exitDialog, nullptr},
    {"displayVideoAds", AdmobHelper::showVideo, "showVideo"},
    {"callRewardedVideo", AdmobHelper::hint_rewarded, "Android callRewardedVideo"},
    {"showFullAd", AdmobHelper::showAdFullScreen, "Android full screen called"},
    {"rateUs", AdmobHelper::rateUs, nullptr},
    {"shareApp", AdmobHelper::shareApp, nullptr},
    {"moreGames", AdmobHelper::moreGames, nullptr},
};

class JniVoidCalls : public JniFixture, public ::testing::WithParamInterface<VoidOperation> {};

TEST_P(JniVoidCalls, ReachTheirJavaMethod) {
    const VoidOperation& op = GetParam();
    op.call();
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre(op.javaMethod));
    if (op.logLine) {
        EXPECT_EQ(logged(op.logLine), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(AdmobHelper, JniVoidCalls, ::testing::ValuesIn(kVoidOperations),
                         [](const auto& info) { return std::string(info.param.javaMethod); });

struct FailingLookup {
    const char* what;
    const char* classPath;
    const char* method;
    const char* signature;
};

constexpr FailingLookup kFailingLookups[] = {
    {"UnknownClass", "com/zephyrinestudio/quorimbel/NoSuchActivity", "rateUs", "()V"},
    {"UnknownMethod", "com/zephyrinestudio/quorimbel/AppActivity", "noSuchMethod", "()V"},
    {"WrongSignature", "com/zephyrinestudio/quorimbel/AppActivity", "getScaleLevel", "()V"},
};

class JniFailingLookups : public JniFixture, public ::testing::WithParamInterface<FailingLookup> {};

// Nothing is called, nothing is left to release and no Java error is left
// pending for the game's next call.
TEST_P(JniFailingLookups, FailQuietly) {
    const FailingLookup& lookup = GetParam();
    host::MethodInfo info;
    EXPECT_FALSE(host::currentHost()->getStaticMethodInfo(info, lookup.classPath, lookup.method,
                                                          lookup.signature));
    EXPECT_EQ(info.classRef, nullptr);
    EXPECT_FALSE(JavaSession::env()->ExceptionCheck());
    AdmobHelper::rateUs();
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("rateUs"));
}

INSTANTIATE_TEST_SUITE_P(Host, JniFailingLookups, ::testing::ValuesIn(kFailingLookups),
                         [](const auto& info) { return std::string(info.param.what); });

class JniThrowingHost : public JniFixture {};

TEST_F(JniThrowingHost, VoidMethodIsLoggedOnceAndTheGameGoesOn) {
    JavaTestHost::setThrowing("shareApp");
    AdmobHelper::shareApp();
    EXPECT_EQ(logged("Java exception in host method shareApp, ignored"), 1u);
    AdmobHelper::moreGames();
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("shareApp", "moreGames"));
}

// A made-up answer would scale every layer to nothing; the game keeps asking
// instead.
TEST_F(JniThrowingHost, ScaleLevelKeepsNoValueUntilTheHostAnswers) {
    JavaTestHost::setScaleLevel(0.85f);
    JavaTestHost::setThrowing("getScaleLevel");
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(scale_view, 1.0f);
    EXPECT_EQ(logged("Java exception in host method getScaleLevel, ignored"), 1u);

    JavaTestHost::setThrowing("");
    AdmobHelper::getScale_View();
    EXPECT_FLOAT_EQ(scale_view, 0.85f);
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("getScaleLevel", "getScaleLevel"));
}

}  // namespace
}  // namespace jni_test
