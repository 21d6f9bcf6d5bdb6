#pragma once
// The game's log lines, captured from any thread (the native library logs as
// soon as Java loads it, so capture starts before the JVM does).

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace jni_test {

struct LogLine {
    eng::LogLevel level = eng::LogLevel::Debug;
    std::string tag;
    std::string text;
};

class LogRecorder {
public:
    // Routes the game's log here (and on to stderr) from now on.
    static void install();
    // Lines since the last clear().
    static std::vector<LogLine> lines();
    // Every line since install(), clear() or not.
    static std::vector<LogLine> allLines();
    static size_t count(const std::string& text);
    static void clear();
};

}  // namespace jni_test
