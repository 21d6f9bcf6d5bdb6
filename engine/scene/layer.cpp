#include "engine/scene/layer.h"

#include "engine/base/create.h"
#include "engine/director/current_director.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/renderer.h"

namespace eng {

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer::~Layer() {
    if (!keyListener_) return;
    if (EventDispatcher* d = currentDispatcher()) d->removeEventListener(keyListener_);
    keyListener_->release();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (keyListener_) {
            dispatcher->removeEventListener(keyListener_);
            keyListener_->release();
            keyListener_ = nullptr;
        }
        return;
    }
    keyListener_ = EventListenerKeyboard::create();
    if (!keyListener_) return;
    keyListener_->retain();  // ours too, so the pointer stays valid after a clean-up
    keyListener_->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    keyListener_->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener_, this);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = createObject<LayerColor>();
    if (layer) layer->initWithColor(color, width, height);
    return layer;
}

LayerColor* LayerColor::create(Color4B color) {
    const Size visible = Director::getInstance()->getVisibleSize();
    return create(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (getOpacity() == 0) return;
    const Size size = getContentSize();
    const Color3B c = getColor();
    renderer.drawQuad(nullptr, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), toWorld,
                      Color4B{c.r, c.g, c.b, getOpacity()});
}

}  // namespace eng
