#pragma once
// The game's log lines in the browser's console. Its everyday lines (a few
// hundred a second) only when the page asks for them; warnings and errors
// always.

namespace web {

// Before the first line: the page says whether it wants every line.
void installConsoleLog();

}  // namespace web
