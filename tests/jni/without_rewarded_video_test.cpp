// Run with the host class that lacks "callRewardedVideo".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/AdmobHelper.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/jni_fixture.h"

namespace jni_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class JniHostWithoutRewardedVideo : public JniFixture {};

TEST_F(JniHostWithoutRewardedVideo, CallIsLeftOutButLogged) {
    AdmobHelper::hint_rewarded();
    EXPECT_EQ(logged("Android callRewardedVideo"), 1u);
    EXPECT_THAT(JavaTestHost::calls(), IsEmpty());

    // The host's other methods still answer.
    AdmobHelper::showVideo();
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("displayVideoAds"));
}

}  // namespace
}  // namespace jni_test
