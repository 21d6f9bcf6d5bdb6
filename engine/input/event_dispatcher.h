#pragma once
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"

namespace eng {

class EventListener;
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
class Node;
class Touch;

// The one input dispatcher. Switched off, it drops every touch, menu touch and
// key (nothing is queued). Listeners tied to a node get events only while
// that node is running; among touch listeners the one whose node is drawn in
// front is asked first.
class EventDispatcher {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The dispatcher retains the listener until it is removed or its node is
    // cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);

    // Entry points for the platform (view coordinates, y down).
    void touchBegan(int id, Vec2 viewPoint);
    void touchMoved(int id, Vec2 viewPoint);
    void touchEnded(int id, Vec2 viewPoint);
    void touchCancelled(int id, Vec2 viewPoint);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    size_t listenerCount() const { return listeners_.size(); }
    ~EventDispatcher();

private:
    std::vector<EventListenerTouchOneByOne*> touchListenersFrontToBack() const;
    std::vector<EventListenerKeyboard*> keyListenersFrontToBack() const;
    void endTouch(int id, Vec2 viewPoint, bool cancelled);
    void dispatchKey(KeyCode key, bool pressed);
    bool enabled_ = true;
    std::vector<EventListener*> listeners_;  // retained
    struct ActiveTouch {
        Touch* touch = nullptr;
        std::vector<EventListenerTouchOneByOne*> claimedBy;
    };
    std::unordered_map<int, ActiveTouch> touches_;
};

}  // namespace eng
