#pragma once
// The main menu's settings panel in the bottom-right corner: a toggle that
// fans rate, sound, share and more-games buttons out upwards. After every
// press all five buttons rest for a second.

#include "game/app/Screen.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
}  // namespace eng

class Baby_setting_panel : public GameLayer<Baby_setting_panel> {
public:
    static constexpr float kLockOutSeconds = 1.0f;

    ~Baby_setting_panel() override = default;
    bool init() override;
    // Every button's callback, told apart by the sender's tag.
    void panel_clicked(eng::Ref* sender);
    void panel_desable(float dt);
    void panel_enable(float dt);

    int button_count = 0;
    bool panel_open = false;
    int slide_direction = 0;  // 1 down, 2 up, 3 right, 4 left
    eng::MenuItemImage* panel_items[100] = {};
    eng::Menu* panel_menus[100] = {};
};
