// What loading the library did, before any test ran.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director/application.h"
#include "game/app/Game_app.h"
#include "platform/host.h"
#include "platform/jni/jni_host.h"
#include "tests/jni/log_recorder.h"

namespace jni_test {
namespace {

TEST(JniNativeStart, LoadingTheLibraryInstallsTheHostAndCreatesTheApp) {
    const std::vector<LogLine> lines = LogRecorder::allLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& line) {
        return line.level == eng::LogLevel::Debug && line.tag == "main" &&
               line.text == "quorimbel_native_start";
    }));
    EXPECT_NE(dynamic_cast<Game_app*>(eng::Application::getInstance()), nullptr);
    EXPECT_NE(dynamic_cast<jni_bridge::JniHost*>(host::currentHost()), nullptr);
}

}  // namespace
}  // namespace jni_test
