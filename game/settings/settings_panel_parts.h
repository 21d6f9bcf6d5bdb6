#pragma once
// What the two settings panels (main menu and play areas) share: the five
// buttons in menus of their own stacked under the toggle, the start of every
// press (the lock-out, the tap, the toggle's slide), the slide that fans them
// out and back, the press pulse, and the sound switch.

#include <span>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"

namespace eng {
class Node;
}

// Tags of the five panel buttons; entry t of a panel's arrays holds tag t.
enum SettingsButton : int {
    kSettingsToggle = 1,
    kSettingsSecond = 2,  // rate (main menu) or back to the level screen (play areas)
    kSettingsSound = 3,
    kSettingsShare = 4,
    kSettingsMore = 5,
};
inline constexpr int kSettingsButtonCount = 5;
inline constexpr int kSettingsButtonZ = 100;

// The five buttons, each alone in its own menu at the design point `place`,
// added to `panel` with z 100 in the order of tags 2, 3, 4, 5, 1, so that the
// toggle (1.2 times the button scale) is drawn over the others. Button 2 shows
// `secondImage`, button 3 is the sound switch; every button calls `clicked`.
// Entry t of `items` and `menus` gets the button tagged t and its menu.
void addPanelButtons(eng::Node* panel, eng::MenuItemImage* items[], eng::Menu* menus[],
                     const char* secondImage, eng::Vec2 place,
                     const eng::MenuItemImage::Callback& clicked);

// Menus 1 .. buttonCount take touches again, or no longer.
void setPanelMenusEnabled(eng::Menu* const menus[], int buttonCount, bool enabled);

// Flips `panel_open` and moves menus[1 .. buttonCount] out from under the
// toggle (or back): menu i by (i - 1) * 120 design units along
// `slideDirection` (1 down, 2 up, 3 right, 4 left) in 0.5 + (i - 1) * 0.2 s,
// with the back-out easing. The moves are relative, so a slide started while
// the last one still runs ends at the open or closed places all the same.
void slidePanelButtons(eng::Menu* const menus[], int buttonCount, bool& panel_open,
                       int slideDirection);

// The start of every press on either panel: all its buttons rest for
// Panel::kLockOutSeconds, "tap_sound.mp3" plays, and the toggle slides the
// others out or back. Returns the button pressed; the rest is the panel's.
template <class Panel>
eng::MenuItemImage* startPanelPress(Panel& panel, eng::Ref* sender) {
    auto* button = static_cast<eng::MenuItemImage*>(sender);
    panel.panel_desable(0);
    panel.scheduleOnce(&Panel::panel_enable, Panel::kLockOutSeconds);
    eng::AudioEngine::getInstance()->playEffect("tap_sound.mp3");
    if (button->getTag() == kSettingsToggle) {
        slidePanelButtons(panel.panel_menus, panel.button_count, panel.panel_open,
                          panel.slide_direction);
    }
    return button;
}

// Scale-to steps with absolute targets, as multiples of the button scale.
struct PulseStep {
    float scale;
    float seconds;
};
void pressPulse(eng::Node* button, float buttonScale, std::span<const PulseStep> steps);

// The sound button as is_music_on stands, with the volumes applied to match.
eng::MenuItemImage* makeSoundSwitch(eng::MenuItemImage::Callback callback);
// Flips is_music_on, the button's image and the volumes.
void flipSoundSwitch(eng::MenuItemImage* button);
