#pragma once
// The hub: the player picks the spa, the makeup table or the wardrobe among
// rising soap bubbles. The wardrobe stays rate-locked (dimmed, under a lock
// mark, opening the rate-us popup) until "chack_lock_level" holds 2, which is
// checked every frame. A video button and a home button complete it.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"
#include "game/playarea/bubble_field.h"

namespace eng {
class LayerColor;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Sprite;
}  // namespace eng

class level_screen : public Screen<level_screen> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 40.f;
    static constexpr float kVideoTouchGuard = 0.8f;
    static constexpr float kBubbleInterval = 0.5f;
    static constexpr float kParticleDelay = 0.1f;
    static constexpr float kSpaDelay = 1.0f;
    static constexpr float kMakeupDelay = 1.0f;
    static constexpr float kDressupDelay = 3.0f;
    static constexpr int kSpa = 1, kMakeup = 2, kDressup = 3;  // particle_kind

    ~level_screen() override = default;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::Event* event);
    void onTouchesEnded(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void Home_clicked(eng::Ref* sender);
    // Every frame: opens the wardrobe once the rating is stored.
    void lockopen(float dt);
    // Every 0.5 s: one new bubble.
    void tag_genarate(float dt);
    // The tap burst of the mode chosen last, where the finger was last seen.
    void particle(float dt);
    void spa_replace(float dt);
    void makeup_replace(float dt);
    void dress_replace(float dt);
    // Every 0.5 s: drops the tap bursts that are over.
    void remove_finished_particles(float dt);

    eng::Vec2 touch_point{};
    eng::Sprite* background = nullptr;
    eng::Sprite* spa_button = nullptr;
    eng::Sprite* makeup_button = nullptr;
    eng::Sprite* dressup_button = nullptr;
    eng::Sprite* video_button = nullptr;
    eng::Sprite* bubbles[kBubbleTableSize] = {};
    int particle_kind = 0;  // 0 until a mode button is touched
    eng::LayerColor* tap_layer = nullptr;
    eng::ParticleSystem* tap_particle = nullptr;  // null once it has been dropped
    int touched_bubble = 0;
    int bubble_count = 0;  // tag of the newest bubble
    eng::MenuItemImage* home_button = nullptr;
    eng::Menu* home_menu = nullptr;
    eng::Sprite* lock_mark = nullptr;
    BubbleField bubble_field{this, bubbles, bubble_count, touched_bubble};

private:
    void addModeButtons();
    eng::Sprite* addModeButton(const char* image, float xPerVisibleHeight, float y);
    void addHomeButton();
    void openLock();
};
