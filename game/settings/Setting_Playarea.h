#pragma once
// The play areas' settings panel in the top-left corner: a toggle that fans
// menu (back to the level screen), sound, share and more-games buttons out to
// the right. After every press all five buttons rest for a second.
//
// The global of the same name (shared_state.h) hides this class's name where
// both are seen: write `class Setting_Playarea` for the type there.

// Complete menu types: the spa scene hands panel_items[1] to panel_clicked.
#include "engine/scene/menu.h"
#include "game/app/Screen.h"

class Setting_Playarea : public GameLayer<class Setting_Playarea> {
public:
    static constexpr float kLockOutSeconds = 1.0f;
    static constexpr float kBackDelay = 0.5f;

    ~Setting_Playarea() override;
    bool init() override;
    // Every button's callback, told apart by the sender's tag. The spa scene
    // calls it with panel_items[1] to open the panel when its treatment ends.
    void panel_clicked(eng::Ref* sender);
    void panel_desable(float dt);
    void panel_enable(float dt);
    void goto_levelScreen(float dt);

    int button_count = 0;
    bool panel_open = false;
    int slide_direction = 0;  // 1 down, 2 up, 3 right, 4 left
    eng::MenuItemImage* panel_items[100] = {};
    eng::Menu* panel_menus[100] = {};
};
