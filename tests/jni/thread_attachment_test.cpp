// Host calls from threads the JVM may not know.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <thread>

#include "game/app/AdmobHelper.h"
#include "game/app/shared_state.h"
#include "platform/host.h"
#include "tests/jni/java_session.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/jni_fixture.h"

namespace jni_test {
namespace {

using ::testing::ElementsAre;

bool isAttached() {
    JNIEnv* env = nullptr;
    return JavaSession::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
}

struct ThreadCase {
    const char* what;
    bool attachedBefore;  // the thread attached itself before the call
    bool methodExists;
};

constexpr ThreadCase kThreadCases[] = {
    {"NewThread", false, true},
    {"NewThreadMissingMethod", false, false},
    {"AttachedThread", true, true},
};

class JniThreads : public JniFixture, public ::testing::WithParamInterface<ThreadCase> {};

// The thread leaves the call as it came: attached only if it was before.
TEST_P(JniThreads, AttachForTheCallOnlyWhenNeeded) {
    const ThreadCase& c = GetParam();
    bool attachedAfter = !c.attachedBefore;
    std::thread([&] {
        JNIEnv* env = nullptr;
        if (c.attachedBefore) {
            JavaSession::vm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        }
        if (c.methodExists) {
            AdmobHelper::rateUs();
        } else {
            host::MethodInfo info;
            EXPECT_FALSE(host::currentHost()->getStaticMethodInfo(info, AppActivityClassName,
                                                                  "noSuchMethod", "()V"));
        }
        attachedAfter = isAttached();
        if (c.attachedBefore) JavaSession::vm()->DetachCurrentThread();
    }).join();
    EXPECT_EQ(attachedAfter, c.attachedBefore);
    if (c.methodExists) {
        EXPECT_THAT(JavaTestHost::calls(), ElementsAre("rateUs"));
    }
}

INSTANTIATE_TEST_SUITE_P(Host, JniThreads, ::testing::ValuesIn(kThreadCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A throwing host method on a native thread is cleared before the thread is
// detached, and the next call from another such thread works.
TEST_F(JniThreads, ThrowingMethodOnANewThread) {
    JavaTestHost::setThrowing("moreGames");
    std::thread([] { AdmobHelper::moreGames(); }).join();
    JavaTestHost::setThrowing("");
    std::thread([] { AdmobHelper::moreGames(); }).join();
    EXPECT_EQ(logged("Java exception in host method moreGames, ignored"), 1u);
    EXPECT_THAT(JavaTestHost::calls(), ElementsAre("moreGames", "moreGames"));
}

}  // namespace
}  // namespace jni_test
