#include "engine/director/scene_image_recorder.h"

#include <algorithm>

namespace eng {

namespace {
SceneImageRecorder* activeRecorder = nullptr;
}  // namespace

SceneImageRecorder* SceneImageRecorder::active() {
    return activeRecorder;
}

void SceneImageRecorder::setActive(SceneImageRecorder* recorder) {
    activeRecorder = recorder;
}

SceneImageRecorder::Screen& SceneImageRecorder::screen(const std::string& key) {
    auto [it, added] = screens_.try_emplace(key);
    if (added) order_.push_back(key);
    return it->second;
}

void SceneImageRecorder::credit(const std::string& key, std::vector<std::string>& files) {
    Screen& s = screen(key);
    for (const std::string& file : files) {
        if (s.imageSet.insert(file).second) s.images.push_back(file);
    }
    files.clear();
}

void SceneImageRecorder::imageRead(const std::string& file) {
    // A full path is this machine's, not the game's: not shipped.
    if (file.empty() || file.front() == '/') return;
    thisFrame_.push_back(file);
}

void SceneImageRecorder::frameStarted() {
    if (started_) credit(current_, lastFrame_);
    lastFrame_.insert(lastFrame_.end(), thisFrame_.begin(), thisFrame_.end());
    thisFrame_.clear();
}

void SceneImageRecorder::sceneStarted(const std::string& key) {
    credit(key, lastFrame_);
    credit(key, thisFrame_);
    if (started_ && key != current_) {
        std::vector<std::string>& next = screen(current_).next;
        if (std::find(next.begin(), next.end(), key) == next.end()) next.push_back(key);
    }
    current_ = key;
    started_ = true;
}

std::string SceneImageRecorder::text() const {
    std::string out;
    for (const std::string& key : order_) {
        const Screen& s = screens_.at(key);
        out += "scene " + key + "\n";
        for (const std::string& image : s.images)
            out += "image " + image + "\n";
        for (const std::string& next : s.next)
            out += "next " + next + "\n";
    }
    return out;
}

}  // namespace eng
