#pragma once
// The language overlay of the main menu: a dark backdrop that keeps touches
// from the menu, eleven language buttons and a close button. Choosing a
// language stores it and rebuilds the main menu.

#include "game/app/Screen.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
}  // namespace eng

class LanguageSelection : public Screen<LanguageSelection> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 0.f;
    static constexpr int kLanguageCount = 11;
    static constexpr int kCloseTag = 420;
    static constexpr int kBackdropTag = 1000;

    bool init() override;
    // Every button's callback, told apart by the sender's tag: 0 to 10 choose
    // a language, kCloseTag closes.
    void Button_TouchMethod(eng::Ref* sender);

    eng::MenuItemImage* backdrop_button = nullptr;
    eng::Menu* backdrop_menu = nullptr;
    eng::MenuItemImage* close_button = nullptr;
    eng::Menu* close_menu = nullptr;
    eng::MenuItemImage* language_buttons[kLanguageCount + 1] = {};  // 1 to 11
    eng::Menu* language_menus[kLanguageCount + 1] = {};             // 1 to 11

private:
    eng::MenuItemImage* makeButton(const std::string& image);
    void addBackdrop();
    void addCloseButton();
    void addLanguageButtons();
};
