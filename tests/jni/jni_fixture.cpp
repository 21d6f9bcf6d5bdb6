#include "tests/jni/jni_fixture.h"

#include <gmock/gmock.h>

#include "game/app/shared_state.h"
#include "tests/jni/java_session.h"
#include "tests/jni/java_test_host.h"
#include "tests/jni/log_recorder.h"

namespace jni_test {

void JniFixture::SetUp() {
    resetSharedState();
    JavaTestHost::reset();
    LogRecorder::clear();
    JavaSession::clearJniWarnings();
}

void JniFixture::TearDown() {
    JNIEnv* env = JavaSession::env();
    EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception reached the game's thread";
    env->ExceptionClear();
    EXPECT_THAT(JavaSession::jniWarnings(), ::testing::IsEmpty());
}

size_t JniFixture::logged(const std::string& text) {
    return LogRecorder::count(text);
}

}  // namespace jni_test
