#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style platform log. The desktop writes to stderr; tests capture.
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Replaces where log lines go (nullptr restores stderr). The sink is called
// under a lock, so lines from several threads never interleave.
using LogSink =
    std::function<void(LogLevel level, const std::string& tag, const std::string& text)>;
void setLogSink(LogSink sink);

}  // namespace eng
