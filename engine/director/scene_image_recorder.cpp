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
    if (!recorder) {
        setAssetAskListener({});
        return;
    }
    setAssetAskListener(
        [recorder](const std::string& file, AssetKind kind) { recorder->asked(file, kind); });
}

void SceneImageRecorder::Files::add(const std::string& file) {
    if (known.insert(file).second) names.push_back(file);
}

SceneImageRecorder::Screen& SceneImageRecorder::screen(const std::string& key) {
    auto [it, added] = screens_.try_emplace(key);
    if (added) order_.push_back(key);
    return it->second;
}

void SceneImageRecorder::asked(const std::string& file, AssetKind kind) {
    // A full path is this machine's, not the game's: not shipped.
    if (file.empty() || file.front() == '/') return;
    Screen& s = !building_.empty() ? screen(building_) : started_ ? screen(current_) : beforeStart_;
    (kind == AssetKind::Image ? s.images : kind == AssetKind::Music ? s.music : s.others).add(file);
}

void SceneImageRecorder::buildStarted(const std::string& key) {
    building_ = key;
}

void SceneImageRecorder::buildEnded() {
    building_.clear();
}

void SceneImageRecorder::sceneStarted(const std::string& key) {
    Screen& s = screen(key);
    for (const std::string& file : beforeStart_.images.names)
        s.images.add(file);
    for (const std::string& file : beforeStart_.music.names)
        s.music.add(file);
    for (const std::string& file : beforeStart_.others.names)
        s.others.add(file);
    beforeStart_ = Screen();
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
        for (const std::string& image : s.images.names)
            out += "image " + image + "\n";
        for (const std::string& file : s.music.names)
            out += "music " + file + "\n";
        for (const std::string& file : s.others.names)
            out += "file " + file + "\n";
        for (const std::string& next : s.next)
            out += "next " + next + "\n";
    }
    return out;
}

}  // namespace eng
