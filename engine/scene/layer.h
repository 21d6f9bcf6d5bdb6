#pragma once
#include "engine/input/key_code.h"
#include "engine/scene/node.h"

namespace eng {

class Touch;
class Event;
class EventListenerKeyboard;

// A full-screen node (content size = visible size, anchor (0.5, 0.5), position
// is its bottom-left corner) that screens derive from. It offers the touch
// handler slots that screens bind their own listener to, and keypad handling.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    virtual bool onTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}

    // Keypad (back key) and keyboard handling: once on, key releases reach
    // onKeyReleased while the layer is running and input is on. Switching it on
    // again while it is on changes nothing.
    void setKeypadEnabled(bool enabled);
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void onKeyPressed(KeyCode /*key*/, Event* /*event*/) {}
    virtual void onKeyReleased(KeyCode /*key*/, Event* /*event*/) {}

    const char* typeName() const override { return "Layer"; }

private:
    bool keypadEnabled_ = false;
    EventListenerKeyboard* keyListener_ = nullptr;
};

// A layer filled with one colour; opacity 0 makes it fully transparent. It
// takes no touches of its own.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color, float width, float height);
    static LayerColor* create(Color4B color);
    bool initWithColor(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    const char* typeName() const override { return "LayerColor"; }
};

}  // namespace eng
