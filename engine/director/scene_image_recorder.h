#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Notes, during a run of the game, which images each screen reads and which
// screen follows which, and writes them as scene_image_plan.h reads them.
//
// A screen is built by the one before it, in the frame before it starts (or
// in that frame's input): images read since the start of the previous frame
// are the new screen's. Images read later, while a screen runs (an overlay,
// a page), are that screen's.
class SceneImageRecorder {
public:
    // The recorder the director reports to, or null (the default).
    static SceneImageRecorder* active();
    static void setActive(SceneImageRecorder* recorder);

    void imageRead(const std::string& file);
    void frameStarted();
    void sceneStarted(const std::string& key);
    // Screens in the order first seen, so reruns of the same walk match.
    std::string text() const;

private:
    struct Screen {
        std::vector<std::string> images;
        std::set<std::string> imageSet;
        std::vector<std::string> next;
    };
    Screen& screen(const std::string& key);
    void credit(const std::string& key, std::vector<std::string>& files);

    std::map<std::string, Screen> screens_;
    std::vector<std::string> order_;
    std::string current_;
    bool started_ = false;
    std::vector<std::string> lastFrame_;
    std::vector<std::string> thisFrame_;
};

}  // namespace eng
