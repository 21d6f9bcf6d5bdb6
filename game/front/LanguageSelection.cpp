#include "game/front/LanguageSelection.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/menu.h"
#include "engine/store/key_value_store.h"
#include "game/app/numbered_names.h"
#include "game/front/HelloWorld.h"

namespace {

// Button k is at kLanguageGrid[k - 1]; three columns.
constexpr eng::Vec2 kLanguageGrid[LanguageSelection::kLanguageCount] = {
    {180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
    {180, 400}, {380, 400}, {580, 400}, {180, 235}, {380, 235},
};

// Far outside the screen: a closed overlay stays in the menu, out of reach.
constexpr eng::Vec2 kClosedPosition{564654592.f, 56456456.f};

eng::Action* pulseForever(float first, float second) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1.f, first), eng::ScaleTo::create(1.f, second)));
}

}  // namespace

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    setAnchorPoint({0.5f, 1.f});
    switchInputOn();
    readVisibleSize();

    addBackdrop();
    addCloseButton();
    addLanguageButtons();
    startViewScale();
    return true;
}

eng::MenuItemImage* LanguageSelection::makeButton(const std::string& image) {
    return eng::MenuItemImage::create(image, image,
                                      [this](eng::Ref* sender) { Button_TouchMethod(sender); });
}

void LanguageSelection::addBackdrop() {
    backdrop_button = makeButton("black_bg.png");
    backdrop_button->setScale(x_factor, y_factor);
    backdrop_button->setTag(kBackdropTag);
    backdrop_menu = eng::Menu::create(backdrop_button);
    backdrop_menu->setPosition(designPoint(384, 512));
    addChild(backdrop_menu, 0);

    const eng::Size size = backdrop_button->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    eng::Sprite* popup = eng::Sprite::create("popup.png");
    popup->setPosition(centre - eng::Vec2(500, 0));
    popup->runAction(eng::MoveTo::create(1.f, centre));
    backdrop_button->addChild(popup);
}

void LanguageSelection::addCloseButton() {
    close_button = makeButton("Setting_close.png");
    close_button->setScale(buttonScale());
    close_button->setAnchorPoint({0.5f, 1.f});
    close_button->runAction(pulseForever(0.9f, 0.8f));
    close_button->setTag(kCloseTag);
    close_menu = eng::Menu::create(close_button);
    close_menu->setVisible(false);
    close_menu->setPosition(designPoint(-670, 860));
    close_menu->runAction(eng::Sequence::create(eng::MoveTo::create(1.f, designPoint(670, 860)),
                                                eng::DelayTime::create(1.f), eng::Show::create()));
    addChild(close_menu, 100);
}

void LanguageSelection::addLanguageButtons() {
    for (int k = 1; k <= kLanguageCount; ++k) {
        eng::MenuItemImage* button = makeButton(numberedName("Language_%d.png", k));
        button->setScale(buttonScale() * 0.7f);
        button->setTag(k - 1);
        button->setVisible(false);
        button->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::Show::create()));
        button->runAction(pulseForever(0.7f, 0.6f));
        language_buttons[k] = button;

        const eng::Vec2 at = kLanguageGrid[k - 1];
        language_menus[k] = eng::Menu::create(button);
        language_menus[k]->setPosition(designPoint(at.x, at.y));
        addChild(language_menus[k], 0);
    }
}

void LanguageSelection::Button_TouchMethod(eng::Ref* sender) {
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    if (tag == kCloseTag) {
        eng::AudioEngine::getInstance()->playEffect("click.mp3");
        setPosition(kClosedPosition);
    } else if (tag >= 0 && tag < kLanguageCount) {
        LanguageID = tag;
        eng::logf("lang_id%d", LanguageID);
        set_language = eng::KeyValueStore::getInstance();
        set_language->setIntegerForKey("set_language", tag + 1);
        set_language->flush();
        eng::Director::getInstance()->replaceSceneWith<HelloWorld>();
    }
}
