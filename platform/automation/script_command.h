#pragma once
// One line of a headless script, parsed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

enum class ScriptOp {
    Wait,    // seconds
    Frames,  // count
    Tap,     // x y
    Down,    // x y
    Move,    // x y
    Up,      // x y
    Drag,    // x1 y1 x2 y2 moves seconds
    Back,
    Background,
    Foreground,
    Reward,      // fromThread
    Shot,        // file
    Dump,        // file
    Expect,      // text
    ExpectScene  // class
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    std::vector<double> numbers;
    std::string text;  // file, expected text or class
    bool fromThread = false;
};

struct ParsedScriptLine {
    std::optional<ScriptCommand> command;  // none for blank and comment lines
    std::string error;                     // why the line is bad, or ""
};

ParsedScriptLine parseScriptLine(std::string_view line);

}  // namespace automation
