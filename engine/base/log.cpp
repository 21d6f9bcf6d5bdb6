#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace eng {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// A sink that logs would otherwise wait on its own lock.
thread_local bool insideSink = false;

std::string format(const char* fmt, va_list args) {
    char small[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return fmt;
    std::string text;
    if (static_cast<size_t>(n) < sizeof small) {
        text.assign(small, static_cast<size_t>(n));
    } else {
        text.resize(static_cast<size_t>(n));
        std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    }
    // Lines are lines: a caller's trailing newline is not part of the text.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void writeStderr(const char* tag, const std::string& text) {
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
}

void emit(LogLevel level, const char* tag, const char* fmt, va_list args) {
    std::string text = format(fmt, args);
    if (insideSink) {
        writeStderr(tag, text);
        return;
    }
    std::lock_guard lock(sinkMutex());
    LogSink& sink = currentSink();
    if (!sink) {
        writeStderr(tag, text);
        return;
    }
    struct Inside {
        Inside() { insideSink = true; }
        ~Inside() { insideSink = false; }
    } inside;
    sink(level, tag, text);
}

}  // namespace

void logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Info, "quorimbel", format, args);
    va_end(args);
}

void logTagged(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(level, tag ? tag : "", format, args);
    va_end(args);
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

}  // namespace eng
