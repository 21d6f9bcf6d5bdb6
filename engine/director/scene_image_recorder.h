#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/textures/asset_asks.h"

namespace eng {

// Notes, during a run of the game, which files each screen asks for and
// which screen follows which, and writes them as scene_image_plan.h reads
// them.
//
// A file belongs to the screen that asks for it: to the one being built
// while the director builds it, to the running one otherwise (its overlays,
// its pages), and asks before the first screen starts to that one. Asks are
// noted whether or not a cache answers them, so a screen's list does not
// depend on which screens came before it.
class SceneImageRecorder {
public:
    // The recorder the director reports to, or null (the default). An active
    // recorder hears every ask (asset_asks.h).
    static SceneImageRecorder* active();
    static void setActive(SceneImageRecorder* recorder);

    void asked(const std::string& file, AssetKind kind);
    // Between these, asks are the screen `key`'s.
    void buildStarted(const std::string& key);
    void buildEnded();
    void sceneStarted(const std::string& key);
    // Screens in the order first seen, so reruns of the same walk match.
    std::string text() const;

private:
    struct Files {
        std::vector<std::string> names;
        std::set<std::string> known;
        void add(const std::string& file);
    };
    struct Screen {
        Files images;
        Files music;
        Files others;
        std::vector<std::string> next;
    };
    Screen& screen(const std::string& key);

    std::map<std::string, Screen> screens_;
    std::vector<std::string> order_;
    std::string current_;
    std::string building_;
    bool started_ = false;
    Screen beforeStart_;
};

}  // namespace eng
