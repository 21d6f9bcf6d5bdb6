#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

int depthOf(const Node* node) {
    int depth = 0;
    for (; node->getParent(); node = node->getParent())
        ++depth;
    return depth;
}

bool drawsBefore(const Node* l, const Node* r) {
    if (l->getLocalZOrder() != r->getLocalZOrder())
        return l->getLocalZOrder() < r->getLocalZOrder();
    return l->getOrderOfArrival() < r->getOrderOfArrival();
}

// True when `a` is drawn after `b`, that is in front of it. A node visits its
// children with negative z, then itself, then the others; so the answer lies
// where the two paths to the root meet.
bool inFront(const Node* a, const Node* b) {
    if (a == b) return false;
    int depthA = depthOf(a), depthB = depthOf(b);
    const Node* upA = a;
    const Node* upB = b;
    const Node* branchA = nullptr;  // child of the common ancestor towards a
    const Node* branchB = nullptr;
    for (; depthA > depthB; --depthA)
        branchA = std::exchange(upA, upA->getParent());
    for (; depthB > depthA; --depthB)
        branchB = std::exchange(upB, upB->getParent());
    while (upA != upB && upA && upB) {
        branchA = std::exchange(upA, upA->getParent());
        branchB = std::exchange(upB, upB->getParent());
    }
    if (upA != upB) return a > b;                        // different trees: any fixed order will do
    if (!branchA) return branchB->getLocalZOrder() < 0;  // a is b's ancestor
    if (!branchB) return branchA->getLocalZOrder() >= 0;  // b is a's ancestor
    return drawsBefore(branchB, branchA);
}

bool canReceive(const EventListener* listener) {
    const Node* node = listener->getAssociatedNode();
    return listener->isEnabled() && node && node->isRunning();
}

// Listeners of type L whose node runs, front first; for one node the one
// added last comes first.
template <class L>
std::vector<L*> frontToBack(const std::vector<EventListener*>& listeners) {
    std::vector<L*> result;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (auto* listener = dynamic_cast<L*>(*it); listener && canReceive(listener)) {
            result.push_back(listener);
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const L* l, const L* r) {
        return inFront(l->getAssociatedNode(), r->getAssociatedNode());
    });
    return result;
}

// Keeps listeners alive while their callbacks run: a callback may remove them.
template <class L>
class Held {
public:
    explicit Held(const std::vector<L*>& listeners) : listeners_(listeners) {
        for (L* l : listeners_)
            l->retain();
    }
    ~Held() {
        for (L* l : listeners_)
            l->release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    const std::vector<L*>& get() const { return listeners_; }

private:
    std::vector<L*> listeners_;
};

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->setAssociatedNode(node);
    listener->registered_ = true;
    listener->retain();
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->registered_ = false;
    listener->setAssociatedNode(nullptr);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    std::vector<EventListener*> leaving;
    auto keep =
        std::stable_partition(listeners_.begin(), listeners_.end(),
                              [node](EventListener* l) { return l->getAssociatedNode() != node; });
    if (keep == listeners_.end()) return;
    leaving.assign(keep, listeners_.end());
    listeners_.erase(keep, listeners_.end());
    for (EventListener* listener : leaving) {
        listener->registered_ = false;
        listener->setAssociatedNode(nullptr);
        listener->release();
    }
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchListenersFrontToBack() const {
    return frontToBack<EventListenerTouchOneByOne>(listeners_);
}

std::vector<EventListenerKeyboard*> EventDispatcher::keyListenersFrontToBack() const {
    return frontToBack<EventListenerKeyboard>(listeners_);
}

void EventDispatcher::touchBegan(int id, Vec2 viewPoint) {
    if (!enabled_) return;
    // A touch whose end never came is cancelled before the id is reused.
    if (touches_.count(id)) endTouch(id, viewPoint, true);
    const Held<EventListenerTouchOneByOne> candidates(touchListenersFrontToBack());
    ActiveTouch active;
    active.touch = new Touch(id, viewPoint);
    Event event(Event::Type::Touch);
    for (EventListenerTouchOneByOne* listener : candidates.get()) {
        if (!enabled_ || event.isStopped()) break;  // a handler switched input off
        if (!listener->registered_ || !canReceive(listener) || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(active.touch, &event)) continue;
        listener->retain();
        active.claimedBy.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    if (active.claimedBy.empty()) {
        delete active.touch;
        return;
    }
    touches_[id] = std::move(active);
}

void EventDispatcher::touchMoved(int id, Vec2 viewPoint) {
    if (!enabled_) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch* touch = it->second.touch;
    touch->moveTo(viewPoint);
    const Held<EventListenerTouchOneByOne> claimants(it->second.claimedBy);
    Event event(Event::Type::Touch);
    for (EventListenerTouchOneByOne* listener : claimants.get()) {
        if (!enabled_ || !touches_.count(id)) break;
        if (!listener->registered_ || !canReceive(listener) || !listener->onTouchMoved) continue;
        listener->onTouchMoved(touch, &event);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 viewPoint) {
    endTouch(id, viewPoint, false);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewPoint) {
    endTouch(id, viewPoint, true);
}

void EventDispatcher::endTouch(int id, Vec2 viewPoint, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);
    active.touch->moveTo(viewPoint);
    Event event(Event::Type::Touch);
    // While input is off the end is dropped; claimants that clean up after a
    // cancelled touch (menus un-highlighting) are still told, so none is left
    // waiting for an end that will never come.
    for (EventListenerTouchOneByOne* listener : active.claimedBy) {
        if (listener->registered_ && canReceive(listener)) {
            if (enabled_ && !cancelled) {
                if (listener->onTouchEnded) listener->onTouchEnded(active.touch, &event);
            } else if (listener->onTouchCancelled) {
                listener->onTouchCancelled(active.touch, &event);
            }
        }
        listener->release();
    }
    delete active.touch;
}

void EventDispatcher::keyPressed(KeyCode key) {
    dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    dispatchKey(key, false);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    const Held<EventListenerKeyboard> candidates(keyListenersFrontToBack());
    Event event(Event::Type::Keyboard);
    for (EventListenerKeyboard* listener : candidates.get()) {
        if (!enabled_ || event.isStopped()) break;
        if (!listener->registered_ || !canReceive(listener)) continue;
        auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callback(key, &event);
    }
}

EventDispatcher::~EventDispatcher() {
    for (auto& entry : touches_) {
        for (EventListenerTouchOneByOne* listener : entry.second.claimedBy)
            listener->release();
        delete entry.second.touch;
    }
    touches_.clear();
    std::vector<EventListener*> leaving;
    leaving.swap(listeners_);
    for (EventListener* listener : leaving) {
        listener->registered_ = false;
        listener->setAssociatedNode(nullptr);
        listener->release();
    }
}

}  // namespace eng
