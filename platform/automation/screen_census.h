#pragma once
// What the child sees: the running screen and an overlay open on it, by
// class name, and the simulated time spent on each.

#include <map>
#include <string>

namespace eng {
class Node;
}

namespace automation {

// Whether `node` is an overlay that is open now: the language overlay or the
// rate popup in sight, a settings panel unfolded.
bool isOpenOverlay(const eng::Node* node);

// "level_screen", "HelloWorld + LanguageSelection",
// "Dressup_playarea + Setting_Playarea" (its panel unfolded), "" before launch.
std::string shownScreen();

class ScreenTally {
public:
    void add(const std::string& screen, double seconds) { seconds_[screen] += seconds; }
    // "HelloWorld 3.2 min, level_screen 10.0 min, ...", by name.
    std::string text() const;
    const std::map<std::string, double>& seconds() const { return seconds_; }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace automation
