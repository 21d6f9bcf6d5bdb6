#include "game/Setting_Playarea.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "game/level_screen.h"
#include "game/settings_panel_parts.h"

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

    const float bs = designFactors().buttonScale();
    auto clicked = [this](eng::Ref* sender) { panel_clicked(sender); };
    auto image = [&clicked](const char* file) {
        return eng::MenuItemImage::create(file, file, clicked);
    };
    addButton(image("Menu-Button.png"), kSettingsSecond, bs);
    addButton(makeSoundSwitch(clicked), kSettingsSound, bs);
    addButton(image("main_Share-Button.png"), kSettingsShare, bs);
    addButton(image("More.png"), kSettingsMore, bs);
    // Added last, so it is drawn over the four it hides.
    addButton(image("Setting-Button.png"), kSettingsToggle, 1.2f * bs);
    return true;
}

void Setting_Playarea::addButton(eng::MenuItemImage* item, int tag, float scale) {
    const DesignFactors f = designFactors();
    panel_items[tag] = item;
    panel_menus[tag] = addPanelButton(this, item, tag, scale, f.at(kPanelPlace.x, kPanelPlace.y));
}

void Setting_Playarea::panel_clicked(eng::Ref* sender) {
    auto* button = static_cast<eng::MenuItemImage*>(sender);
    const int t = button->getTag();
    panel_desable(0);
    scheduleOnce(&Setting_Playarea::panel_enable, kLockOutSeconds);
    eng::AudioEngine::getInstance()->playEffect("tap_sound.mp3");

    const float bs = designFactors().buttonScale();
    switch (t) {
        case kSettingsToggle:
            slidePanelButtons(panel_menus, button_count, panel_open, slide_direction);
            break;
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
        default:
            break;
    }
}

void Setting_Playarea::panel_desable(float /*dt*/) {
    for (int i = 1; i <= button_count; ++i)
        panel_menus[i]->setEnabled(false);
}

void Setting_Playarea::panel_enable(float /*dt*/) {
    for (int i = 1; i <= button_count; ++i)
        panel_menus[i]->setEnabled(true);
}

void Setting_Playarea::goto_levelScreen(float /*dt*/) {
    eng::Director::getInstance()->replaceScene(level_screen::createScene());
}
