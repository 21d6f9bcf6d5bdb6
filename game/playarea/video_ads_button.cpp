#include "game/playarea/video_ads_button.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "game/app/AdmobHelper.h"

namespace {
constexpr const char* kImage = "video_ads_button.png";
constexpr int kTag = 1;
constexpr int kZ = 100;
constexpr float kPulseSeconds = 0.8f;
}  // namespace

eng::Menu* addVideoAdsButton(eng::Node* layer, eng::MenuItemImage::Callback callback, float scale,
                             eng::Vec2 at, eng::MenuItemImage*& button) {
    button = eng::MenuItemImage::create(kImage, kImage, std::move(callback));
    button->setScale(scale);
    button->setTag(kTag);
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kPulseSeconds, 0.9f), eng::ScaleTo::create(kPulseSeconds, 1.0f))));
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(at);
    layer->addChild(menu, kZ);
    return menu;
}

void playVideoAd() {
    eng::AudioEngine::getInstance()->playEffect("click.mp3");
    AdmobHelper::showVideo();
}
