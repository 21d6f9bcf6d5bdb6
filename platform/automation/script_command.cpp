/*
 * Turns one script line into a command or a reason why it is bad. parseScriptLine drops the
 * comment, splits the rest into words and looks the first one up in the table from syntaxes(),
 * whose row says whether numbers or one text must follow. `reward` is handled apart, because its
 * optional word fits neither shape. The count and range of the numbers are checked here, so
 * whoever runs a parsed command can index them directly.
 */
#include "platform/automation/script_command.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/parse_number.h"

namespace automation {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A '#' at the start or after a space begins a comment.
std::string_view withoutComment(std::string_view line) {
    // `shot a#1.png` keeps its '#', since no space comes before it, while `tap 1 2 # nose` is cut
    // after the 2. This happens before the command is known, so an expected text can't contain a
    // '#' that follows a space.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// The results are views into s and are good only while the text behind it lives.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        const size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The number must take up the whole word, so "12px" fails, and so do infinity and NaN.
bool toNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = eng::fromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

enum class Kind { Any, NonNegative, Count, PositiveCount };

struct Argument {
    const char* name;
    Kind kind;
};

// Checks one numeric argument; "" when it is good.
std::string checkNumber(std::string_view word, const Argument& arg, double& out) {
    if (!toNumber(word, out)) {
        return std::string(arg.name) + " must be a number, not \"" + std::string(word) + "\"";
    }
    // Judged by value, not by spelling: "3.0" passes as a count, "2.5" does not.
    const bool whole = out == std::floor(out);
    switch (arg.kind) {
        case Kind::Any:
            break;
        case Kind::NonNegative:
            if (out < 0) return std::string(arg.name) + " must not be negative";
            break;
        case Kind::Count:
            if (!whole || out < 0)
                return std::string(arg.name) + " must be a whole number, 0 or more";
            break;
        case Kind::PositiveCount:
            if (!whole || out < 1)
                return std::string(arg.name) + " must be a whole number, 1 or more";
            break;
    }
    return {};
}

// When textName is set, parseScriptLine takes the text and doesn't look at numbers, so a row uses
// one or the other.
struct Syntax {
    std::string_view name;
    ScriptOp op;
    std::vector<Argument> numbers;
    // Takes the rest of the line as one text (file, expected text or class).
    const char* textName = nullptr;
};

// Built on the first call and not changed afterwards, so a pointer to a row stays valid.
const std::vector<Syntax>& syntaxes() {
    static const Argument x{"X", Kind::Any}, y{"Y", Kind::Any};
    static const std::vector<Syntax> list = {
        {"wait", ScriptOp::Wait, {{"S", Kind::NonNegative}}},
        {"frames", ScriptOp::Frames, {{"N", Kind::Count}}},
        {"tap", ScriptOp::Tap, {x, y}},
        {"down", ScriptOp::Down, {x, y}},
        {"move", ScriptOp::Move, {x, y}},
        {"up", ScriptOp::Up, {x, y}},
        {"drag",
         ScriptOp::Drag,
         {{"X1", Kind::Any},
          {"Y1", Kind::Any},
          {"X2", Kind::Any},
          {"Y2", Kind::Any},
          {"N", Kind::PositiveCount},
          {"S", Kind::NonNegative}}},
        {"back", ScriptOp::Back, {}},
        {"background", ScriptOp::Background, {}},
        {"foreground", ScriptOp::Foreground, {}},
        {"shot", ScriptOp::Shot, {}, "FILE.png"},
        {"dump", ScriptOp::Dump, {}, "FILE.json"},
        {"expect", ScriptOp::Expect, {}, "TEXT"},
        {"expect-scene", ScriptOp::ExpectScene, {}, "CLASS"},
    };
    return list;
}

// For the drag row this gives "drag X1 Y1 X2 Y2 N S", for shot "shot FILE.png".
std::string usageOf(const Syntax& s) {
    std::string u(s.name);
    for (const Argument& a : s.numbers)
        u += std::string(" ") + a.name;
    if (s.textName) u += std::string(" ") + s.textName;
    return u;
}

ParsedScriptLine fail(std::string why) {
    return {std::nullopt, std::move(why)};
}

ParsedScriptLine parseReward(const std::vector<std::string_view>& w) {
    ScriptCommand c;
    c.op = ScriptOp::Reward;
    if (w.size() == 2 && w[1] == "thread") {
        c.fromThread = true;
    } else if (w.size() != 1) {
        return fail("usage: reward [thread]");
    }
    return {c, {}};
}

bool endsWithPng(std::string_view file) {
    if (file.size() < 4) return false;
    std::string tail(file.substr(file.size() - 4));
    // std::tolower is undefined for a negative char, hence the cast. Lowering the case lets
    // "A.PNG" pass.
    for (char& ch : tail)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return tail == ".png";
}

}  // namespace

ParsedScriptLine parseScriptLine(std::string_view line) {
    const std::string_view content = trim(withoutComment(line));
    // Neither a command nor an error: callers take this as nothing to do. Beyond this point there
    // is at least one word, so w[0] exists.
    if (content.empty()) return {};
    const std::vector<std::string_view> w = words(content);
    if (w[0] == "reward") return parseReward(w);

    const Syntax* syntax = nullptr;
    for (const Syntax& s : syntaxes()) {
        if (s.name == w[0]) syntax = &s;
    }
    if (!syntax) return fail("unknown command \"" + std::string(w[0]) + "\"");

    ScriptCommand c;
    c.op = syntax->op;
    if (syntax->textName) {
        // Cut from the line rather than joined from the words, so spaces inside the text survive.
        c.text = std::string(trim(content.substr(w[0].size())));
        if (c.text.empty()) return fail("usage: " + usageOf(*syntax));
        if (c.op == ScriptOp::Shot && !endsWithPng(c.text)) {
            return fail("a shot is a PNG file: its name must end in .png");
        }
        return {c, {}};
    }
    // The extra one is the command itself: `tap` needs three words. Too few and too many both
    // fail.
    if (w.size() != syntax->numbers.size() + 1) return fail("usage: " + usageOf(*syntax));
    for (size_t i = 0; i < syntax->numbers.size(); ++i) {
        double value = 0;
        if (std::string why = checkNumber(w[i + 1], syntax->numbers[i], value); !why.empty()) {
            return fail(why);
        }
        c.numbers.push_back(value);
    }
    return {c, {}};
}

}  // namespace automation
