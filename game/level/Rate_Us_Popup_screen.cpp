#include "game/level/Rate_Us_Popup_screen.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/store/key_value_store.h"
#include "game/front/HelloWorld.h"

namespace {

constexpr const char* kFont = "fonts/Marker Felt.ttf";
constexpr float kFontSize = 40;
constexpr eng::Vec2 kOutOfSight{2000, 2000};
constexpr int kRated = 2;

}  // namespace

bool Rate_Us_Popup_screen::init() {
    if (!Layer::init()) return false;
    switchInputOn();
    enableBackKey();
    setAnchorPoint({0.5f, 1.f});
    readVisibleSize();

    // Later menus are asked first, so the two buttons win over the backdrop.
    backdrop_item =
        eng::MenuItemImage::create("level_Background.png", "level_Background.png",
                                   [this](eng::Ref* sender) { Button_TouchMethod(sender); });
    backdrop_item->setScale(x_factor, y_factor);
    backdrop_menu = addButton(backdrop_item, kBackdropTag, 384, 512);

    popup_board = makeSprite("rate_popup.png", 384, 512);
    addChild(popup_board, 0);
    unlock_label = addLine("To Unlock This View", 384.997955f, 605.857361f);
    rate_label = addLine("Rate This Game", 384.997955f, 550);

    rate_item = eng::MenuItemImage::create("rateus_button.png", "rateus_button.png",
                                           [this](eng::Ref* sender) { rate_TouchMethod(sender); });
    rate_item->setScale(0.9f * x_factor, 0.9f * y_factor);
    rate_item->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.8f, 0.85f), eng::ScaleTo::create(0.8f, 0.9f))));
    rate_menu = addButton(rate_item, kRateTag, 293.14389f, 391.198425f);

    close_item =
        eng::MenuItemImage::create("Setting_close.png", "Setting_close.png",
                                   [this](eng::Ref* sender) { cancel_TouchMethod(sender); });
    close_item->setScale(0.8f * x_factor, 0.8f * y_factor);
    close_menu = addButton(close_item, kCloseTag, 481.835602f, 391.198425f);
    close_menu->setScale(x_factor, y_factor);

    startViewScale();
    registerTouchListener();
    enableBackKey();
    return true;
}

eng::Menu* Rate_Us_Popup_screen::addButton(eng::MenuItemImage* item, int tag, float x, float y) {
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(designPoint(x, y));
    addChild(menu, 0);
    return menu;
}

eng::Label* Rate_Us_Popup_screen::addLine(const char* text, float x, float y) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, kFontSize);
    label->setPosition(designPoint(x, y));
    label->setColor({255, 255, 255});
    addChild(label, 0);
    return label;
}

bool Rate_Us_Popup_screen::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    (void)touchLocation(touch);
    return true;
}

void Rate_Us_Popup_screen::rate_TouchMethod(eng::Ref* /*sender*/) {
    eng::AudioEngine::getInstance()->playEffect("click.mp3");
    AdmobHelper::rateUs();
    // Whether the player really rated is never known: the touch counts.
    chack_lock = eng::KeyValueStore::getInstance();
    chack_lock->setIntegerForKey("chack_lock_level", kRated);
    chack_lock->flush();
    get_rateus_item = kRated;
    hide();
}

void Rate_Us_Popup_screen::cancel_TouchMethod(eng::Ref* /*sender*/) {
    eng::AudioEngine::getInstance()->playEffect("click.mp3");
    hide();
}

void Rate_Us_Popup_screen::Button_TouchMethod(eng::Ref* /*sender*/) {}

void Rate_Us_Popup_screen::hide() {
    eng::Node* const parts[] = {backdrop_menu, popup_board, unlock_label,
                                rate_label,    rate_item,   close_item};
    for (eng::Node* part : parts)
        part->setPosition(kOutOfSight);
}

void Rate_Us_Popup_screen::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) eng::Director::getInstance()->replaceSceneWith<HelloWorld>();
}
