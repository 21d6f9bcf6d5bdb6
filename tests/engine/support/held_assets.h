#pragma once
// An asset availability for tests: the files and screens named held are
// still on their way until released; everything else is there.

#include <set>
#include <string>

#include "engine/textures/asset_availability.h"

namespace eng::testing {

class HeldAssets : public AssetAvailability {
public:
    HeldAssets() { AssetAvailability::install(this); }
    ~HeldAssets() override { AssetAvailability::install(nullptr); }
    HeldAssets(const HeldAssets&) = delete;
    HeldAssets& operator=(const HeldAssets&) = delete;

    void holdFile(const std::string& file) { files_.insert(file); }
    void holdScene(const std::string& key, float readiness = 0) {
        scenes_.insert(key);
        readiness_ = readiness;
    }
    void releaseAll() {
        files_.clear();
        scenes_.clear();
    }

    bool isReady(const std::string& file) override { return !files_.count(file); }
    float sceneReadiness(const std::string& key) override {
        asked_.insert(key);
        return scenes_.count(key) ? readiness_ : 1.f;
    }
    // The share of bytes reported for a held screen; its readiness until set.
    void setProgress(float progress) { progress_ = progress; }
    float sceneProgress(const std::string& key) override {
        return progress_ >= 0 && scenes_.count(key) ? progress_ : sceneReadiness(key);
    }
    bool asked(const std::string& key) const { return asked_.count(key) != 0; }

private:
    std::set<std::string> files_;
    std::set<std::string> scenes_;
    std::set<std::string> asked_;
    float readiness_ = 0;
    float progress_ = -1;
};

}  // namespace eng::testing
