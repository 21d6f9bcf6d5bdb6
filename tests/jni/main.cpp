// Runs the JNI bridge's tests against a real JVM:
//   jni_bridge_tests --host-classes=DIR [gtest options]
// DIR holds the compiled test host classes; the bridge's library was built
// with these tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/jni/java_session.h"
#include "tests/jni/log_recorder.h"

// The JVM handles SIGSEGV itself (null checks, safepoints) and installs its
// own handlers; the sanitizer must let it. The JVM's memory is not ours to
// leak-check.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFlag = "--host-classes=";
    std::string hostClasses;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with(kFlag)) hostClasses = arg.substr(kFlag.size());
    }
    if (hostClasses.empty()) {
        std::fprintf(stderr, "usage: %s --host-classes=DIR [gtest options]\n", argv[0]);
        return 2;
    }
    jni_test::LogRecorder::install();
    if (!jni_test::JavaSession::start(hostClasses, QUORIMBEL_JNI_LIBRARY)) return 1;
    return RUN_ALL_TESTS();
}
