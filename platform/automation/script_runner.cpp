/*
 * Plays a script by parsing each line and turning its command into a call on the game, its harness
 * or the transcript. runText has the whole text, so it refuses a bad line before anything has run;
 * runStream parses lines as they arrive, so earlier commands have already taken effect when a bad
 * one turns up. Both stop at the first failure and return failAt's 1. lastMatch_ lives on between
 * lines, so the order of the expects matters.
 */
#include "platform/automation/script_runner.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/automation/headless_runner.h"
#include "platform/automation/script_command.h"
#include "platform/automation/transcript.h"

namespace automation {

namespace {

// A newline at the very end adds no extra blank line. Blank lines in between are kept, so index +
// 1 is the line number.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// `first` is the index of the x: a drag has its start at 0 and its end at 2. The parser has
// already made sure that the numbers are there.
eng::Vec2 point(const ScriptCommand& c, size_t first) {
    return {float(c.numbers[first]), float(c.numbers[first + 1])};
}

}  // namespace

int ScriptRunner::failAt(long lineNumber, const std::string& why) const {
    // Flushed before the error is printed, so that output from the commands that did run comes
    // ahead of it.
    transcript_.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s:%ld: %s\n", name_.c_str(), lineNumber, why.c_str());
    return 1;
}

int ScriptRunner::runText(const std::string& text) {
    const std::vector<std::string> lines = splitLines(text);
    // This pass looks only at errors and throws the commands away; runLine parses each line again.
    for (size_t i = 0; i < lines.size(); ++i) {
        const ParsedScriptLine parsed = parseScriptLine(lines[i]);
        if (!parsed.error.empty()) return failAt(long(i) + 1, parsed.error);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (std::string why = runLine(lines[i]); !why.empty()) return failAt(long(i) + 1, why);
    }
    return 0;
}

int ScriptRunner::runStream(std::istream& in) {
    long number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A failure skips the flush below, but failAt does its own.
        if (std::string why = runLine(line); !why.empty()) return failAt(number, why);
        // Whoever feeds the commands may wait for what each one did.
        transcript_.flush();
    }
    return 0;
}

std::string ScriptRunner::runLine(const std::string& line) {
    const ParsedScriptLine parsed = parseScriptLine(line);
    if (!parsed.error.empty()) return parsed.error;
    if (!parsed.command) return {};
    const ScriptCommand& c = *parsed.command;
    switch (c.op) {
        case ScriptOp::Wait:
            game_.harness().advance(c.numbers[0]);
            break;
        case ScriptOp::Frames:
            game_.harness().frames(long(c.numbers[0]));
            break;
        case ScriptOp::Tap:
            game_.harness().tap(point(c, 0));
            break;
        case ScriptOp::Down:
            game_.harness().touchDown(point(c, 0));
            break;
        case ScriptOp::Move:
            game_.harness().touchMove(point(c, 0));
            break;
        case ScriptOp::Up:
            game_.harness().touchUp(point(c, 0));
            break;
        case ScriptOp::Drag:
            // After the four coordinates, index 4 is the number of moves and index 5 the seconds.
            game_.harness().drag(point(c, 0), point(c, 2), long(c.numbers[4]), c.numbers[5]);
            break;
        case ScriptOp::Back:
            game_.harness().back();
            break;
        case ScriptOp::Background:
            game_.harness().background();
            break;
        case ScriptOp::Foreground:
            game_.harness().foreground();
            break;
        case ScriptOp::Reward:
            game_.reward(c.fromThread);
            break;
        case ScriptOp::Shot:
            if (!game_.shot(c.text)) return "could not write the shot \"" + c.text + "\"";
            break;
        case ScriptOp::Dump:
            if (!game_.dump(c.text)) return "could not write the dump \"" + c.text + "\"";
            break;
        case ScriptOp::Expect: {
            // lastMatch_ is -1 until an expect succeeds, which is also how the message knows
            // whether to speak of a previous match.
            const long found = transcript_.find(c.text, lastMatch_);
            if (found < 0) {
                return "expect failed: no transcript line " +
                       std::string(lastMatch_ < 0 ? "" : "after the previous match ") +
                       "contains \"" + c.text + "\"";
            }
            lastMatch_ = found;
            break;
        }
        case ScriptOp::ExpectScene: {
            // The class name must match in full, unlike the text of an expect, which may be part
            // of a line.
            const std::string running = game_.runningClass();
            if (running != c.text) {
                return "expect-scene failed: " + (running.empty() ? "nothing" : running) +
                       " is running, not " + c.text;
            }
            break;
        }
    }
    return {};
}

}  // namespace automation
