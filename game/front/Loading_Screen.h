#pragma once
// The first scene: an animated landscape for ten seconds, then the main menu.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"

namespace eng {
class Sprite;
}

class Loading_Screen : public Screen<Loading_Screen> {
public:
    static constexpr float kViewScaleDelay = 5.f;
    static constexpr float kViewScaleDuration = 1.0f;
    static constexpr float kBannerTouchOffset = 0.f;
    static constexpr float kShowSeconds = 10.f;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void Replace_scene(float dt);

    eng::Sprite* background = nullptr;
    eng::Sprite* birds[4] = {};  // 1 to 3
    eng::Sprite* boy = nullptr;
    eng::Sprite* girl = nullptr;
    eng::Sprite* loading = nullptr;
    eng::Sprite* trees[4] = {};  // 1 to 3
    eng::Sprite* title = nullptr;
    eng::Sprite* clouds[4] = {};  // 1 to 3

private:
    void addClouds();
    void addTrees();
    void addBirds();
    void addTitle();
    void addLoadingIndicator();
    void addChildren();
};
