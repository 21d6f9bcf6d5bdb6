#pragma once
#include <functional>

#include "engine/base/ref.h"
#include "engine/input/key_code.h"

namespace eng {

class Touch;
class Event;
class Node;

class EventListener : public Ref {
public:
    virtual bool init() { return true; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* n) { node_ = n; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;  // in the dispatcher right now
    Node* node_ = nullptr;
};

// Gets each touch by itself. A listener whose onTouchBegan returns true
// claims the touch and receives its moves and end; with swallowing on, a
// claimed touch is not offered to the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace eng
