#include "game/Baby_setting_panel.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "game/settings_panel_parts.h"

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

    const float bs = designFactors().buttonScale();
    auto image = [this](const char* file) {
        return eng::MenuItemImage::create(file, file,
                                          [this](eng::Ref* sender) { panel_clicked(sender); });
    };
    addButton(image("Rate-Us.png"), kSettingsSecond, bs);
    addButton(makeSoundSwitch([this](eng::Ref* sender) { panel_clicked(sender); }), kSettingsSound,
              bs);
    addButton(image("main_Share-Button.png"), kSettingsShare, bs);
    addButton(image("More.png"), kSettingsMore, bs);
    addButton(image("Setting-Button.png"), kSettingsToggle, 1.2f * bs);
    return true;
}

void Baby_setting_panel::addButton(eng::MenuItemImage* item, int tag, float scale) {
    const DesignFactors f = designFactors();
    panel_items[tag] = item;
    panel_menus[tag] = addPanelButton(this, item, tag, scale, f.at(kPanelPlace.x, kPanelPlace.y));
}

void Baby_setting_panel::panel_clicked(eng::Ref* sender) {
    auto* button = static_cast<eng::MenuItemImage*>(sender);
    const int t = button->getTag();
    panel_desable(0);
    scheduleOnce(&Baby_setting_panel::panel_enable, kLockOutSeconds);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect("tap_sound.mp3");

    const float bs = designFactors().buttonScale();
    switch (t) {
        case kSettingsToggle:
            slidePanelButtons(panel_menus, button_count, panel_open, slide_direction);
            break;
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
            audio->playEffect("tap_sound.mp3");
            pressPulse(button, bs, kSharePulse);
            AdmobHelper::shareApp();
            break;
        case kSettingsMore:
            pressPulse(button, bs, kPressPulse);
            eng::logf("More_games");
            AdmobHelper::moreGames();
            break;
        default:
            break;
    }
}

void Baby_setting_panel::panel_desable(float /*dt*/) {
    for (int i = 1; i <= button_count; ++i)
        panel_menus[i]->setEnabled(false);
}

void Baby_setting_panel::panel_enable(float /*dt*/) {
    for (int i = 1; i <= button_count; ++i)
        panel_menus[i]->setEnabled(true);
}
