/*
 * Checks the log functions through a replaceable sink: formatting, default tag and level, calls
 * from several threads, and the stderr output used when no sink is set. The fixture's sink
 * collects lines into a vector, and two tests swap in their own. The sink is global, so TearDown
 * removes it after each test.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using eng::LogLevel;

namespace {

struct Line {
    LogLevel level;
    std::string tag;
    std::string text;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
            lines.push_back({level, tag, text});
        });
    }
    // The sink holds a pointer to the fixture, or references to a test's locals, and must not
    // outlast them.
    void TearDown() override { eng::setLogSink(nullptr); }
    std::vector<Line> lines;
};

}  // namespace

TEST_F(LogTest, FormatsLikePrintfWithTagAndLevel) {
    eng::logf("x= %f  y = %f", 1.5, 2.0);
    eng::logTagged(LogLevel::Debug, "main", "%s", "JNI_OnLoad");
    eng::logf("videos%d\n", 4);  // a trailing newline is not part of the line
    // Long enough to overflow a small fixed buffer; the line must still arrive whole, with the "!"
    // at its end.
    std::string longText(2000, 'q');
    eng::logf("%s!", longText.c_str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "x= 1.500000  y = 2.000000");
    EXPECT_EQ(lines[0].tag, "quorimbel");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].tag, "main");
    EXPECT_EQ(lines[1].level, LogLevel::Debug);
    EXPECT_EQ(lines[1].text, "JNI_OnLoad");
    EXPECT_EQ(lines[2].text, "videos4");
    EXPECT_EQ(lines[3].text, longText + "!");
}

TEST_F(LogTest, LinesFromManyThreadsReachTheSinkOneAtATime) {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> count{0};
    eng::setLogSink([&](LogLevel, const std::string&, const std::string&) {
        // A count other than 0 on entry means that another thread is inside the sink.
        if (inside.fetch_add(1) != 0) ++overlaps;
        // Gives other threads a chance to run while this one is inside, so that missing locking
        // would show.
        std::this_thread::yield();
        ++count;
        inside.fetch_sub(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                eng::logf("thread %d line %d", t, i);
        });
    }
    for (auto& t : threads)
        t.join();
    // 4 threads with 200 lines each; none may be lost.
    EXPECT_EQ(count, 800);
    EXPECT_EQ(overlaps, 0);
}

TEST_F(LogTest, DefaultGoesToStderrAndASinkThatLogsDoesNotHang) {
    // Logging from inside the sink must neither deadlock nor call the sink again: the inner line
    // goes to stderr.
    eng::setLogSink([](LogLevel, const std::string&, const std::string& text) {
        eng::logTagged(LogLevel::Warning, "inner", "saw %s", text.c_str());
    });
    testing::internal::CaptureStderr();
    eng::logf("outer");
    eng::setLogSink(nullptr);
    eng::logTagged(LogLevel::Error, "store", "line %d", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[inner] saw outer\n[store] line 2\n");
}
