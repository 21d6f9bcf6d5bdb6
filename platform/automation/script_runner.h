#pragma once
// Runs a headless script against the game, one command a line. A bad line
// or a failed expectation is reported with its line number and ends the run.

#include <istream>
#include <string>

namespace automation {

class HeadlessRunner;
class Transcript;

class ScriptRunner {
public:
    // `name` introduces error messages ("name:12: why").
    ScriptRunner(HeadlessRunner& game, Transcript& transcript, std::string name)
        : game_(game), transcript_(transcript), name_(std::move(name)) {}

    // Checks every line first, then runs them. 0 at the end, 1 on a failure.
    int runText(const std::string& text);
    // Reads and runs one line at a time (standard input).
    int runStream(std::istream& in);

private:
    // "" when the line ran (or was blank); otherwise why it failed.
    std::string runLine(const std::string& line);
    int failAt(long lineNumber, const std::string& why) const;

    HeadlessRunner& game_;
    Transcript& transcript_;
    std::string name_;
    long lastMatch_ = -1;  // transcript line that the last expect matched
};

}  // namespace automation
