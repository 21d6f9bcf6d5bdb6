// A monkey run that hangs or dies still names its seed.

#include "platform/automation/monkey_alarm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

TEST(MonkeyAlarmDeathTest, AHungRunEndsNamingItsSeedAndWhereItStopped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            automation::MonkeyWatchdog watchdog("monkey: FAILED with seed 7", 0.2);
            watchdog.beat("level_screen at simulated minute 3.00");
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        testing::ExitedWithCode(3),
        "FAILED with seed 7: no frame for 0 s, hung at level_screen at simulated minute 3.00");
}

TEST(MonkeyAlarmDeathTest, ARunKilledByASignalNamesItsSeed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            automation::setDyingNote("monkey: FAILED with seed 9 (the process died)\n");
            std::raise(SIGSEGV);
        },
        "FAILED with seed 9");
}

TEST(MonkeyAlarmTest, BeatsKeepARunAlive) {
    automation::MonkeyWatchdog watchdog("monkey: FAILED with seed 1", 1.0);
    for (int i = 0; i < 25; ++i) {
        watchdog.beat("HelloWorld");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    SUCCEED();  // still here
}

}  // namespace
