#include "game/settings/Setting_Playarea.h"

#include "engine/scene/menu.h"
#include "game/level/level_screen.h"
#include "game/settings/settings_panel_parts.h"

namespace {

constexpr eng::Vec2 kPanelPlace{60, 960};
constexpr int kSlideRight = 3;

constexpr PulseStep kMenuPulse[] = {{0.9f, 0.2f}, {1.f, 0.2f}};
constexpr PulseStep kSharePulse[] = {{0.5f, 0.2f}, {1.f, 0.2f}};
constexpr PulseStep kMorePulse[] = {{0.5f, 0.3f}, {1.f, 0.3f}, {1.f, 0.2f}};

}  // namespace

// The spa scene keeps its panel in the global; it must not outlive the panel.
Setting_Playarea::~Setting_Playarea() {
    if (::Setting_Playarea == this) ::Setting_Playarea = nullptr;
}

bool Setting_Playarea::init() {
    if (!Layer::init()) return false;
    button_count = kSettingsButtonCount;
    slide_direction = kSlideRight;
    addPanelButtons(this, panel_items, panel_menus, "Menu-Button.png", kPanelPlace,
                    [this](eng::Ref* sender) { panel_clicked(sender); });
    return true;
}

void Setting_Playarea::panel_clicked(eng::Ref* sender) {
    eng::MenuItemImage* button = startPanelPress(*this, sender);
    const float bs = designFactors().buttonScale();
    switch (button->getTag()) {
        case kSettingsSecond:
            pressPulse(button, bs, kMenuPulse);
            scheduleOnce(&Setting_Playarea::goto_levelScreen, kBackDelay);
            break;
        case kSettingsSound:
            flipSoundSwitch(button);
            break;
        case kSettingsShare:
            pressPulse(button, bs, kSharePulse);
            AdmobHelper::shareApp();
            break;
        case kSettingsMore:
            pressPulse(button, bs, kMorePulse);
            eng::logf("More_games");
            AdmobHelper::moreGames();
            break;
        default:  // the toggle has slid already
            break;
    }
}

void Setting_Playarea::panel_desable(float /*dt*/) {
    setPanelMenusEnabled(panel_menus, button_count, false);
}

void Setting_Playarea::panel_enable(float /*dt*/) {
    setPanelMenusEnabled(panel_menus, button_count, true);
}

void Setting_Playarea::goto_levelScreen(float /*dt*/) {
    eng::Director::getInstance()->replaceSceneWith<level_screen>();
}
