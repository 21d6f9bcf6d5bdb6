#pragma once
// The main menu: title in the player's language, the play button, the video
// advertisement, the language button and the settings panel.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace eng

class HelloWorld : public Screen<HelloWorld> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.5f;
    static constexpr float kBannerTouchOffset = 40.f;
    static constexpr float kVideoTouchGuard = 0.8f;

    bool init() override;
    // Creates the title from the stored language choice (dt is ignored).
    void lockopen(float dt);
    // Brings back the looping menu music.
    void Sound_method(float dt);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void MultiLang_clicked(eng::Ref* sender);
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void set_keypad_enable(float dt);

    eng::Sprite* main_bg = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* title = nullptr;  // null until a title image is chosen
    eng::Sprite* water = nullptr;
    eng::Sprite* video_ads = nullptr;
    eng::Sprite* play_button = nullptr;
    eng::MenuItemImage* language_button = nullptr;
    eng::Menu* language_menu = nullptr;

private:
    void chooseTitleByDevice();
    void addTitle();
    void addCharacter();
    void addWater();
    void addPlayButton();
    void addVideoAdsButton();
    void addLanguageButton();
    // The play button's way on: the level screen.
    void open_level_screen();
};
