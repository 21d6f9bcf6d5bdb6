#include "game/level/level_screen.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/store/key_value_store.h"
#include "game/front/HelloWorld.h"
#include "game/level/Rate_Us_Popup_screen.h"
#include "game/playarea/finished_particles.h"
#include "game/playarea/video_ads_button.h"

#include "game/makeup/Makeup_screen_playarea.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/wardrobe/Dressup_playarea.h"

namespace {

constexpr BubbleLane kBubbleLanes[] = {
    {{80, -300}, {150, 1500}, 0.8f, 0.5f},  {{150, -350}, {200, 1500}, 0.8f, 0.5f},
    {{300, -350}, {400, 1500}, 0.9f, 0.5f}, {{400, -350}, {500, 1500}, 0.7f, 0.5f},
    {{700, -350}, {600, 1500}, 0.8f, 0.5f},
};

// By particle_kind.
constexpr const char* kTapParticles[] = {
    nullptr,
    "ExplodingRing.plist",
    "dress.plist",
    "Complete_Star_Blue_Particle.plist",
};

constexpr uint8_t kLockedOpacity = 180;
constexpr eng::Vec2 kOutOfSight{2000, 2000};
constexpr int kRated = 2;  // "chack_lock_level" and get_rateus_item once rated
constexpr int kLocked = 1;

constexpr int kModeButtonZ = 100;
constexpr int kTapLayerZ = 500;
constexpr int kTapParticleZ = 5000;
constexpr int kPopupZ = 100;

void playEffect(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

}  // namespace

bool level_screen::init() {
    if (!Layer::init()) return false;
    enableBackKey();
    setAnchorPoint({0.5f, 1.f});
    readVisibleSize();

    eng::AudioEngine::getInstance()->playBackgroundMusic("QuillowSound.mp3", true);
    eng::logf("1_level");
    AdmobHelper::showAdFullScreen();

    background = makeSprite("level_Background.png", 384, 512);
    addChild(background, 0);
    eng::logf("2_level");

    // The touch point is taken into this layer's space, which undoes the
    // banner shrink before the mode buttons are tested.
    tap_layer = eng::LayerColor::create({0, 0, 0, 0}, 3072, 1024);
    tap_layer->setPosition(0, 0);
    addChild(tap_layer, kTapLayerZ);
    eng::logf("3_level");

    addModeButtons();

    video_button = makeSprite("video_ads_button.png", 700.430603f, 958.25061f);
    addChild(video_button, kModeButtonZ);
    eng::logf("6_level");

    addHomeButton();

    // Stays where the button was built; it does not follow its jumps.
    lock_mark = eng::Sprite::create("Level_lock.png");
    lock_mark->setPosition(dressup_button->getPosition());
    lock_mark->setScale(x_factor, y_factor);
    addChild(lock_mark, kModeButtonZ);

    schedule(&level_screen::lockopen);
    if (get_rateus_item == kRated) {
        eng::logf("if(get_rateus_item==2)");
        openLock();
    }

    eng::logf("8_level");
    schedule(&level_screen::tag_genarate, kBubbleInterval);
    startViewScale();
    schedule(&level_screen::remove_finished_particles, kBubbleInterval);

    registerTouchListener();
    enableBackKey();
    return true;
}

eng::Sprite* level_screen::addModeButton(const char* image, float xPerVisibleHeight, float y) {
    eng::Sprite* button = eng::Sprite::create(image);
    // x follows the visible height, as the layout was drawn.
    button->setPosition(visible_size.height / 768 * xPerVisibleHeight, y_factor * y);
    button->setScale(x_factor, y_factor);
    const float pause = float(eng::arc4random() % 5 + 1);
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(pause), eng::JumpBy::create(1.f, {0, 0}, 5, 3))));
    addChild(button, kModeButtonZ);
    return button;
}

void level_screen::addModeButtons() {
    spa_button = addModeButton("Level-1.png", 140.03894f, 770.562195f);
    eng::logf("4_level");
    makeup_button = addModeButton("Level-2.png", 440.f, 770.f);
    dressup_button = addModeButton("Level-3.png", 280.679871f, 348.268951f);
    dressup_button->setOpacity(kLockedOpacity);
}

void level_screen::addHomeButton() {
    home_button = eng::MenuItemImage::create("Home-Button.png", "Home-Button.png",
                                             [this](eng::Ref* sender) { Home_clicked(sender); });
    home_button->setScale(buttonScale());
    home_button->setTag(1);
    home_button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.8f, 0.9f), eng::ScaleTo::create(0.8f, 1.0f))));
    home_menu = eng::Menu::create(home_button);
    home_menu->setPosition(designPoint(65, 940));
    addChild(home_menu, kModeButtonZ);
}

void level_screen::openLock() {
    dressup_button->setOpacity(255);
    lock_mark->setPosition(kOutOfSight);
}

void level_screen::lockopen(float /*dt*/) {
    eng::logf("4.1");
    if (!chack_lock) chack_lock = eng::KeyValueStore::getInstance();
    if (chack_lock->getIntegerForKey("chack_lock_level") == kRated) {
        eng::logf("5");
        get_rateus_item = kRated;
        openLock();
    }
}

void level_screen::tag_genarate(float /*dt*/) {
    bubble_field.spawn(kBubbleLanes);
}

bool level_screen::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    touch_point = withBannerOffset(touchLocation(touch));
    bubble_field.popAt(touch_point);

    if (video_button->boundingBox().containsPoint(touch_point)) {
        playVideoAd();
        lockInput(kVideoTouchGuard);
    }

    touch_point = tap_layer->convertToNodeSpace(touch_point);
    if (spa_button->boundingBox().containsPoint(touch_point)) {
        particle_kind = kSpa;
        playEffect("level_viewtap.mp3");
        scheduleOnce(&level_screen::particle, kParticleDelay);
        scheduleOnce(&level_screen::spa_replace, kSpaDelay);
    }
    if (makeup_button->boundingBox().containsPoint(touch_point)) {
        particle_kind = kMakeup;
        playEffect("level_viewtap.mp3");
        scheduleOnce(&level_screen::particle, kParticleDelay);
        scheduleOnce(&level_screen::makeup_replace, kMakeupDelay);
    }
    if (dressup_button->boundingBox().containsPoint(touch_point)) {
        particle_kind = kDressup;
        playEffect("level_viewtap.mp3");
        if (get_rateus_item == kLocked) {
            if (Rate_Us_Popup_screen* popup = Rate_Us_Popup_screen::create()) {
                addChild(popup, kPopupZ);
            }
        } else if (get_rateus_item == kRated) {
            openLock();
            scheduleOnce(&level_screen::particle, kParticleDelay);
            scheduleOnce(&level_screen::dress_replace, kDressupDelay);
        }
    }
    return true;
}

void level_screen::onTouchesMoved(eng::Touch* touch, eng::Event* /*event*/) {
    touch_point = touchLocation(touch);
}

void level_screen::onTouchesEnded(eng::Touch* touch, eng::Event* /*event*/) {
    touch_point = touchLocation(touch);
    eng::logf("x= %f  y = %f", touch_point.x, touch_point.y);
}

void level_screen::particle(float /*dt*/) {
    if (particle_kind < kSpa || particle_kind > kDressup) return;
    tap_particle = eng::ParticleSystem::create(kTapParticles[particle_kind]);
    if (!tap_particle) return;
    tap_particle->setPosition(x_factor * touch_point.x, y_factor * touch_point.y);
    tap_particle->setScale(x_factor, y_factor);
    addChild(tap_particle, kTapParticleZ);
}

void level_screen::remove_finished_particles(float /*dt*/) {
    removeFinishedParticles(this, tap_particle);
}

void level_screen::spa_replace(float /*dt*/) {
    eng::Director::getInstance()->replaceSceneWith<spa_screen_playarea>();
}

void level_screen::makeup_replace(float /*dt*/) {
    eng::Director::getInstance()->replaceSceneWith<Makeup_screen_playarea>();
}

void level_screen::dress_replace(float /*dt*/) {
    eng::Director::getInstance()->replaceSceneWith<Dressup_playarea>();
}

void level_screen::Home_clicked(eng::Ref* /*sender*/) {
    playEffect("click.mp3");
    eng::Director::getInstance()->replaceSceneWith<HelloWorld>();
}

void level_screen::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) eng::Director::getInstance()->replaceSceneWith<HelloWorld>();
}
