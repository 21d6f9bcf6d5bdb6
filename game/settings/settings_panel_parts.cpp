#include "game/settings/settings_panel_parts.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "game/app/design_space.h"
#include "game/app/shared_state.h"

namespace {

constexpr float kSlideStep = 120.f;
constexpr float kFirstSlideSeconds = 0.5f;
constexpr float kSlideSecondsStep = 0.2f;

constexpr float kToggleScale = 1.2f;  // times the button scale

constexpr const char* kSoundOn = "Sound-On.png";
constexpr const char* kSoundOff = "Sound-Off.png";

eng::Vec2 slideOffset(int direction, float o, const DesignFactors& f) {
    switch (direction) {
        case 1:
            return {0, -o * f.y_factor};
        case 2:
            return {0, o * f.y_factor};
        case 3:
            return {o * f.x_factor, 0};
        case 4:
            return {-o * f.x_factor, 0};
        default:
            return {};
    }
}

void showImage(eng::MenuItemImage* button, const std::string& file) {
    button->getNormalImage()->setTexture(file);
    button->getSelectedImage()->setTexture(file);
}

}  // namespace

void addPanelButtons(eng::Node* panel, eng::MenuItemImage* items[], eng::Menu* menus[],
                     const char* secondImage, eng::Vec2 place,
                     const eng::MenuItemImage::Callback& clicked) {
    const DesignFactors f = designFactors();
    const float bs = f.buttonScale();
    auto add = [&](eng::MenuItemImage* item, int tag, float scale) {
        item->setScale(scale);
        item->setTag(tag);
        eng::Menu* menu = eng::Menu::create(item);
        menu->setPosition(f.at(place.x, place.y));
        panel->addChild(menu, kSettingsButtonZ);
        items[tag] = item;
        menus[tag] = menu;
    };
    auto image = [&clicked](const char* file) {
        return eng::MenuItemImage::create(file, file, clicked);
    };
    add(image(secondImage), kSettingsSecond, bs);
    add(makeSoundSwitch(clicked), kSettingsSound, bs);
    add(image("main_Share-Button.png"), kSettingsShare, bs);
    add(image("More.png"), kSettingsMore, bs);
    add(image("Setting-Button.png"), kSettingsToggle, kToggleScale * bs);
}

void setPanelMenusEnabled(eng::Menu* const menus[], int buttonCount, bool enabled) {
    for (int i = 1; i <= buttonCount; ++i)
        menus[i]->setEnabled(enabled);
}

void slidePanelButtons(eng::Menu* const menus[], int buttonCount, bool& panel_open,
                       int slideDirection) {
    const DesignFactors f = designFactors();
    panel_open = !panel_open;
    const float step = panel_open ? kSlideStep : -kSlideStep;
    float seconds = kFirstSlideSeconds;
    float offset = 0;
    for (int i = 1; i <= buttonCount; ++i) {
        menus[i]->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.f), eng::EaseBackOut::create(eng::MoveBy::create(
                                             seconds, slideOffset(slideDirection, offset, f)))));
        offset += step;
        seconds += kSlideSecondsStep;
    }
}

void pressPulse(eng::Node* button, float buttonScale, std::span<const PulseStep> steps) {
    std::vector<eng::FiniteTimeAction*> scales;
    for (const PulseStep& s : steps) {
        scales.push_back(eng::ScaleTo::create(s.seconds, s.scale * buttonScale));
    }
    button->runAction(eng::Sequence::create(scales));
}

eng::MenuItemImage* makeSoundSwitch(eng::MenuItemImage::Callback callback) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (is_music_on) {
        eng::MenuItemImage* button = eng::MenuItemImage::create(kSoundOn, kSoundOn, callback);
        audio->setBackgroundMusicVolume(0.5f);
        audio->setEffectsVolume(1.0f);
        audio->resumeBackgroundMusic();
        return button;
    }
    audio->setEffectsVolume(0.f);
    audio->setBackgroundMusicVolume(0.f);
    return eng::MenuItemImage::create(kSoundOff, kSoundOff, callback);
}

void flipSoundSwitch(eng::MenuItemImage* button) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (!is_music_on) {
        is_music_on = true;
        showImage(button, kSoundOn);
        audio->setEffectsVolume(1.0f);
        audio->setBackgroundMusicVolume(0.5f);
        audio->playEffect("tap_sound.mp3");
    } else {
        is_music_on = false;
        showImage(button, kSoundOff);
        audio->setEffectsVolume(0.f);
        audio->setBackgroundMusicVolume(0.f);
    }
}
