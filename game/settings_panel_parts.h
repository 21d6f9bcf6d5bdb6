#pragma once
// What the two settings panels (main menu and play areas) share: buttons in
// menus of their own stacked under the toggle, the slide that fans them out
// and back, the press pulse, and the sound switch.

#include <span>
#include <string>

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

// One button alone in its own menu at `at`, added to `panel` with z 100.
// Returns the menu; `item` gets the tag and the scale.
eng::Menu* addPanelButton(eng::Node* panel, eng::MenuItemImage* item, int tag, float scale,
                          eng::Vec2 at);

// Flips `panel_open` and moves menus[1 .. buttonCount] out from under the
// toggle (or back): menu i by (i - 1) * 120 design units along
// `slideDirection` (1 down, 2 up, 3 right, 4 left) in 0.5 + (i - 1) * 0.2 s,
// with the back-out easing. The moves are relative, so a slide started while
// the last one still runs ends at the open or closed places all the same.
void slidePanelButtons(eng::Menu* const menus[], int buttonCount, bool& panel_open,
                       int slideDirection);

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
