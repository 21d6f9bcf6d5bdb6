#include "tests/jni/log_recorder.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace jni_test {

namespace {
std::mutex g_mutex;
std::vector<LogLine> g_lines;
std::vector<LogLine> g_allLines;
}  // namespace

void LogRecorder::install() {
    eng::setLogSink([](eng::LogLevel level, const std::string& tag, const std::string& text) {
        std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
        std::lock_guard lock(g_mutex);
        g_lines.push_back({level, tag, text});
        g_allLines.push_back(g_lines.back());
    });
}

std::vector<LogLine> LogRecorder::lines() {
    std::lock_guard lock(g_mutex);
    return g_lines;
}

size_t LogRecorder::count(const std::string& text) {
    std::lock_guard lock(g_mutex);
    return std::count_if(g_lines.begin(), g_lines.end(),
                         [&](const LogLine& line) { return line.text == text; });
}

std::vector<LogLine> LogRecorder::allLines() {
    std::lock_guard lock(g_mutex);
    return g_allLines;
}

void LogRecorder::clear() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

}  // namespace jni_test
