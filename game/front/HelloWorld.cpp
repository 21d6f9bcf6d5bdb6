#include "game/front/HelloWorld.h"

#include <string_view>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/application.h"
#include "engine/scene/menu.h"
#include "engine/store/key_value_store.h"
#include "game/app/numbered_names.h"
#include "game/front/LanguageSelection.h"
#include "game/level/level_screen.h"
#include "game/playarea/video_ads_button.h"
#include "game/settings/Baby_setting_panel.h"

namespace {

constexpr const char* kTitleFormat = "Language_title_%d.png";

// Titles 6 and 7 are reached only through a stored choice.
struct DeviceTitle {
    std::string_view language;
    int title;
};
constexpr DeviceTitle kDeviceTitles[] = {
    {"ar", 1}, {"zh", 2}, {"en", 3},  {"fr", 4},  {"de", 5},
    {"ja", 8}, {"ko", 9}, {"ru", 10}, {"es", 11},
};
constexpr int kFallbackTitle = 3;  // English

int titleForDeviceLanguage(std::string_view language) {
    for (const DeviceTitle& d : kDeviceTitles) {
        if (d.language == language) return d.title;
    }
    return kFallbackTitle;
}

}  // namespace

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    readVisibleSize();

    eng::AudioEngine::getInstance()->playBackgroundMusic("SeaSide (1).mp3", false);
    scheduleOnce(&HelloWorld::Sound_method, 20.f);

    setAnchorPoint({0.5f, 1.f});
    main_bg = makeSprite("main_bg.png", 384, 512);
    addChild(main_bg, 0);

    const int stored = eng::KeyValueStore::getInstance()->getIntegerForKey("set_language");
    if (stored >= 1 && stored <= LanguageSelection::kLanguageCount) {
        lockopen(0.1f);
    } else {
        chooseTitleByDevice();
    }
    addTitle();
    addCharacter();
    addWater();
    addPlayButton();
    addVideoAdsButton();
    addLanguageButton();

    startViewScale();
    if (Baby_setting_panel* panel = Baby_setting_panel::create()) addChild(panel, 5);
    registerTouchListener();
    scheduleOnce(&HelloWorld::set_keypad_enable, 1.f);
    return true;
}

void HelloWorld::lockopen(float /*dt*/) {
    eng::logf("ID%d", LanguageID);
    const int stored = eng::KeyValueStore::getInstance()->getIntegerForKey("set_language");
    title = eng::Sprite::create(numberedName(kTitleFormat, stored));
}

void HelloWorld::chooseTitleByDevice() {
    const int n = titleForDeviceLanguage(eng::Application::getCurrentLanguageCode());
    title = eng::Sprite::create(numberedName(kTitleFormat, n));
}

void HelloWorld::addTitle() {
    if (!title) return;
    title->setPosition(designPoint(380.035675f, 915.337524f));
    title->setScale(x_factor, y_factor);
    title->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.5f, -3), eng::RotateTo::create(0.5f, 3))));
    addChild(title, 0);
}

void HelloWorld::addCharacter() {
    character = makeSprite("Character-1.png", 361.037323f, 398.186951f);
    character->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Animate::create(numberedNames("Character-%d.png", 2, 5), 0.5f))));
    addChild(character, 0);
}

void HelloWorld::addWater() {
    water = makeSprite("Water.png", 382.002869f, 238.441116f);
    water->setScale(x_factor, 1.2f * y_factor);
    water->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.3f), eng::ScaleTo::create(0.8f, 1.4f))));
    addChild(water, 0);
}

void HelloWorld::addPlayButton() {
    play_button = eng::Sprite::create("Play_Button_Anim_1.png");
    play_button->setPosition(designPoint(384, 200));
    play_button->setScale(0.f);
    play_button->runAction(eng::ScaleTo::create(0.5f, 1.f));
    play_button->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f),
        eng::Animate::create(numberedNames("Play_Button_Anim_%d.png", 2, 5), 0.5f)));
    addChild(play_button, 0);
}

void HelloWorld::addVideoAdsButton() {
    video_ads = makeSprite("video_ads_button.png", 100, 200);
    video_ads->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.0f), eng::ScaleTo::create(0.7f, 1.1f))));
    addChild(video_ads, 0);
}

void HelloWorld::addLanguageButton() {
    language_button =
        eng::MenuItemImage::create("Multi_Button.png", "Multi_Button.png",
                                   [this](eng::Ref* sender) { MultiLang_clicked(sender); });
    language_button->setScale(buttonScale());
    language_menu = eng::Menu::create(language_button);
    language_menu->setPosition(designPoint(100, 310.310699f));
    addChild(language_menu, 500);
}

bool HelloWorld::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 p = withBannerOffset(touchLocation(touch));
    if (play_button->boundingBox().containsPoint(p)) {
        eng::AudioEngine::getInstance()->playEffect("play_btn.mp3");
        open_level_screen();
    }
    if (video_ads->boundingBox().containsPoint(p)) {
        playVideoAd();
        lockInput(kVideoTouchGuard);
    }
    return true;
}

void HelloWorld::open_level_screen() {
    eng::Director::getInstance()->replaceSceneWith<level_screen>();
}

void HelloWorld::MultiLang_clicked(eng::Ref* /*sender*/) {
    eng::AudioEngine::getInstance()->playEffect("click.mp3");
    if (LanguageSelection* overlay = LanguageSelection::create()) addChild(overlay, 5000);
}

void HelloWorld::Sound_method(float /*dt*/) {
    eng::AudioEngine::getInstance()->playBackgroundMusic("QuillowSound.mp3", true);
}

void HelloWorld::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) AdmobHelper::exitDialog();
}

void HelloWorld::set_keypad_enable(float /*dt*/) {
    enableBackKey();
}
