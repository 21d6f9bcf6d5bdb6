#pragma once
// The popup over the level screen's locked wardrobe: two lines saying that
// rating the game unlocks it, a rate button and a close button. A full-screen
// backdrop button keeps every other touch from the level screen. Either
// button hides the popup by moving its parts out of sight.

#include "engine/input/key_code.h"
#include "game/app/Screen.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace eng

class Rate_Us_Popup_screen : public Screen<Rate_Us_Popup_screen> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 0.f;
    static constexpr int kBackdropTag = 1000;
    static constexpr int kRateTag = 2000;
    static constexpr int kCloseTag = 3000;

    ~Rate_Us_Popup_screen() override = default;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // Asks for the rating page and stores the rating, which opens the lock.
    void rate_TouchMethod(eng::Ref* sender);
    // Hides the popup; nothing is stored.
    void cancel_TouchMethod(eng::Ref* sender);
    // The backdrop's: it only swallows the touch.
    void Button_TouchMethod(eng::Ref* sender);

    eng::MenuItemImage* backdrop_item = nullptr;
    eng::Menu* backdrop_menu = nullptr;
    eng::MenuItemImage* rate_item = nullptr;
    eng::Menu* rate_menu = nullptr;
    eng::MenuItemImage* close_item = nullptr;
    eng::Menu* close_menu = nullptr;
    eng::Sprite* popup_board = nullptr;
    eng::Label* unlock_label = nullptr;
    eng::Label* rate_label = nullptr;

private:
    eng::Menu* addButton(eng::MenuItemImage* item, int tag, float x, float y);
    eng::Label* addLine(const char* text, float x, float y);
    void hide();
};
