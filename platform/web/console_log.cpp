/*
 * Routes the engine's log to the browser console through a sink that picks console.error, warn or
 * log by level and puts the tag in brackets before the text.
 */
#include "platform/web/console_log.h"

#include <emscripten.h>

#include <string>

#include "engine/base/log.h"

// clang-format off
EM_JS(void, web_console_line, (int severity, const char* line), {
    var text = UTF8ToString(line);
    if (severity >= 2) console.error(text);
    else if (severity === 1) console.warn(text);
    else console.log(text);
});
EM_JS(int, web_page_wants_every_line, (), {
    return !!(Module.page && Module.page.everyLogLine);
});
// clang-format on

namespace web {

void installConsoleLog() {
    // Asked once and captured by value: a page that changes its wish later changes nothing for
    // this sink.
    const bool everyLine = web_page_wants_every_line() != 0;
    eng::setLogSink(
        [everyLine](eng::LogLevel level, const std::string& tag, const std::string& text) {
            // Dropped before the text is joined and handed to JavaScript.
            if (!everyLine && level < eng::LogLevel::Warning) return;
            const int severity = level == eng::LogLevel::Error     ? 2
                                 : level == eng::LogLevel::Warning ? 1
                                                                   : 0;
            web_console_line(severity, ("[" + tag + "] " + text).c_str());
        });
}

}  // namespace web
