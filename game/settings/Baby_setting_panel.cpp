#include "game/settings/Baby_setting_panel.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "game/settings/settings_panel_parts.h"

namespace {

constexpr eng::Vec2 kPanelPlace{700, 200};
constexpr int kSlideUp = 2;

// Rate, sound and more games: shrink, overshoot, settle.
constexpr PulseStep kPressPulse[] = {{0.5f, 0.3f}, {1.2f, 0.3f}, {1.f, 0.2f}};
constexpr PulseStep kSharePulse[] = {{0.5f, 0.2f}, {1.f, 0.2f}};

}  // namespace

bool Baby_setting_panel::init() {
    if (!Layer::init()) return false;
    button_count = kSettingsButtonCount;
    slide_direction = kSlideUp;
    addPanelButtons(this, panel_items, panel_menus, "Rate-Us.png", kPanelPlace,
                    [this](eng::Ref* sender) { panel_clicked(sender); });
    return true;
}

void Baby_setting_panel::panel_clicked(eng::Ref* sender) {
    eng::MenuItemImage* button = startPanelPress(*this, sender);
    const float bs = designFactors().buttonScale();
    switch (button->getTag()) {
        case kSettingsSecond:
            pressPulse(button, bs, kPressPulse);
            eng::logf("RATE US");
            AdmobHelper::rateUs();
            break;
        case kSettingsSound:
            pressPulse(button, bs, kPressPulse);
            flipSoundSwitch(button);
            break;
        case kSettingsShare:
            eng::AudioEngine::getInstance()->playEffect("tap_sound.mp3");
            pressPulse(button, bs, kSharePulse);
            AdmobHelper::shareApp();
            break;
        case kSettingsMore:
            pressPulse(button, bs, kPressPulse);
            eng::logf("More_games");
            AdmobHelper::moreGames();
            break;
        default:  // the toggle has slid already
            break;
    }
}

void Baby_setting_panel::panel_desable(float /*dt*/) {
    setPanelMenusEnabled(panel_menus, button_count, false);
}

void Baby_setting_panel::panel_enable(float /*dt*/) {
    setPanelMenusEnabled(panel_menus, button_count, true);
}
