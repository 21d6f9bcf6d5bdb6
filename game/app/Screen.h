#pragma once
// The frame every screen, overlay and panel of the game is built on.
//
// GameLayer<D>, for panels (they keep no frame fields, take no touches of
// their own and do not shrink for the banner):
//   - D::create(): allocated without throwing, zeroed, constructed, init();
//     auto-released, or destroyed and null when init() fails;
//   - the touch handlers onTouchBegan (claims the touch), onTouchesMoved
//     (converts the point, nothing more) and onTouchesEnded (logs
//     "x= %f  y = %f"); D overrides or hides the ones it needs.
//
// Screen<D>, for screens and overlays, adds:
//   - visible_size, x_factor, y_factor: readVisibleSize() at the start of
//     init(); designPoint(x, y), buttonScale() and makeSprite(file, x, y)
//     (placed, scaled by the factors, not yet added) for the layout;
//   - D::createScene(): a new scene with a new D as its only child;
//   - registerTouchListener(): D's three touch handlers on a non-swallowing
//     one-by-one listener with this layer's scene-graph priority;
//   - enableBackKey(), and pressedBack(key) for D::onKeyReleased: true (and
//     "You pressed back button" logged) for the back key only;
//   - the touch guard: lockInput(seconds) switches all input off and
//     set_touch_enable switches it on again after that time (or when the
//     screen goes, if that comes first); switchInputOn()
//     for screens that may be entered while it is off;
//   - the banner adjustment: startViewScale() runs delay_5_second once after
//     D::kViewScaleDelay; it starts getscale_method, which asks the host every
//     frame until scale_view is no longer 1.0; view_scale then shrinks the
//     layer vertically to y_factor * scale_view over D::kViewScaleDuration
//     seconds. Set the anchor point to (0.5, 1) first so the top edge stays;
//   - withBannerOffset(point): a touch in onTouchBegan is lowered by
//     D::kBannerTouchOffset design units while the banner is shown (0: never).
//
// D declares, publicly:
//   static constexpr float kViewScaleDelay = 0.f;      // seconds
//   static constexpr float kViewScaleDuration = 0.5f;  // seconds, 0: at once
//   static constexpr float kBannerTouchOffset = 40.f;  // design units, 0: none
// The order of init() stays in D, which calls these helpers where its screen
// needs them. Fields hold borrowed nodes; the scene graph owns them.

#include <string>

#include "engine/actions/scale_to.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/design_space.h"
#include "game/app/shared_state.h"

template <class D>
class GameLayer : public eng::Layer {
public:
    static D* create() { return eng::createObject<D>(); }

    bool onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) override { return true; }
    void onTouchesMoved(eng::Touch* touch, eng::Event* /*event*/) { (void)touchLocation(touch); }
    void onTouchesEnded(eng::Touch* touch, eng::Event* /*event*/) {
        const eng::Vec2 p = touchLocation(touch);
        eng::logf("x= %f  y = %f", p.x, p.y);
    }

protected:
    // The touch in design space (origin bottom-left).
    static eng::Vec2 touchLocation(const eng::Touch* touch) {
        return eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    }
    static eng::EventDispatcher* inputDispatcher() {
        return eng::Director::getInstance()->getEventDispatcher();
    }
};

template <class D>
class Screen : public GameLayer<D> {
public:
    static eng::Scene* createScene() {
        eng::Scene* scene = eng::Scene::create();
        if (D* layer = D::create()) scene->addChild(layer, 0);
        return scene;
    }

    void set_touch_enable(float /*dt*/) { this->inputDispatcher()->setEnabled(true); }

    // A touch guard still running when the screen goes would lose its
    // switch-on with the screen's timers and leave the next screen deaf.
    // D names its own switch-on here when it has one of its own.
    static constexpr void (Screen::*kTouchGuardEnd)(float) = &Screen::set_touch_enable;
    void onExit() override {
        if (this->isScheduled(static_cast<eng::Selector>(D::kTouchGuardEnd))) {
            switchInputOn();
        }
        GameLayer<D>::onExit();
    }

    void delay_5_second(float /*dt*/) { this->schedule(&Screen::getscale_method); }

    void getscale_method(float /*dt*/) {
        if (scale_view != 1.0f) {
            this->unschedule(&Screen::getscale_method);
            eng::logf("not zero call= %f", scale_view);
            this->schedule(&Screen::view_scale);
        } else {
            AdmobHelper::getScale_View();
            eng::logf("continues call= %f", scale_view);
        }
    }

    void view_scale(float /*dt*/) {
        if (this->getScaleY() != 1.0f) return;
        this->runAction(
            eng::ScaleTo::create(D::kViewScaleDuration, x_factor, y_factor * scale_view));
        this->unschedule(&Screen::view_scale);
        eng::logf("zorvik_VIEW_SCALE= %f", scale_view);
    }

    eng::Size visible_size{};
    float x_factor = 0.f;
    float y_factor = 0.f;

protected:
    void readVisibleSize() {
        const DesignFactors f = designFactors();
        visible_size = f.visible_size;
        x_factor = f.x_factor;
        y_factor = f.y_factor;
    }
    eng::Vec2 designPoint(float x, float y) const { return {x_factor * x, y_factor * y}; }
    float buttonScale() const { return (x_factor + y_factor) / 2; }
    // Pictures follow the picture's stretch on each axis.
    eng::Sprite* makeSprite(const std::string& file, float x, float y) const {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setPosition(designPoint(x, y));
        sprite->setScale(x_factor, y_factor);
        return sprite;
    }

    void registerTouchListener() {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        D* self = static_cast<D*>(this);
        listener->onTouchBegan = [self](eng::Touch* t, eng::Event* e) {
            return self->onTouchBegan(t, e);
        };
        listener->onTouchMoved = [self](eng::Touch* t, eng::Event* e) {
            self->onTouchesMoved(t, e);
        };
        listener->onTouchEnded = [self](eng::Touch* t, eng::Event* e) {
            self->onTouchesEnded(t, e);
        };
        this->inputDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    void enableBackKey() {
        this->setKeypadEnabled(true);
        this->setKeyboardEnabled(true);
    }
    static bool pressedBack(eng::KeyCode key) {
        if (key != eng::KeyCode::Back) return false;
        eng::logf("You pressed back button");
        return true;
    }

    static void switchInputOn() { GameLayer<D>::inputDispatcher()->setEnabled(true); }
    // Nothing anywhere reacts until `seconds` have passed.
    void lockInput(float seconds) {
        this->inputDispatcher()->setEnabled(false);
        this->scheduleOnce(&Screen::set_touch_enable, seconds);
    }

    void startViewScale() { this->scheduleOnce(&Screen::delay_5_second, D::kViewScaleDelay); }

    eng::Vec2 withBannerOffset(eng::Vec2 p) const {
        if (p.y <= kDesignHeight * y_factor && scale_view != 1.0f) {
            p.y -= D::kBannerTouchOffset * y_factor;
        }
        return p;
    }
};
