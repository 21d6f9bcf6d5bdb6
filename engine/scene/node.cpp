/*
 * Keeps the scene tree: each node holds references to its children, places itself in its parent's
 * space and follows the running scene. Geometry setters only store a value and mark the cached
 * matrix stale; the next nodeToParentTransform call rebuilds it. The children_ list is the source
 * of truth, while draw order and tag index are derived from it and must be updated or marked stale
 * when membership, z or tags change. Entering the scene resumes timers and actions, leaving pauses
 * them, and cleanup drops them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/director/current_director.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/scheduler/scheduler.h"

namespace eng {

namespace {

// Global, so ties in z order follow the order in which nodes arrived, across
// parents and z changes alike.
uint64_t nextArrival = 0;

// Below this many children a linear search beats building an index.
constexpr size_t kTagIndexFrom = 32;

// Arrival numbers are unique once given, so siblings never compare equal and std::sort, which is
// not stable, still gives one fixed order.
bool drawsBefore(const Node* l, const Node* r) {
    if (l->getLocalZOrder() != r->getLocalZOrder())
        return l->getLocalZOrder() < r->getLocalZOrder();
    return l->getOrderOfArrival() < r->getOrderOfArrival();
}

}  // namespace

// Tag to the first child with it, kept up to date as children come, go and
// change tags. A tag whose first holder left is `unknown` until a lookup
// searches for it again, so no change ever costs a full rebuild.
struct Node::TagIndex {
    // A tag sits in at most one of the two sets; one found in neither has no holder. The pointers
    // own nothing.
    std::unordered_map<int, Node*> first;
    std::unordered_set<int> unknown;
};

Node::Node() = default;

Node* Node::create() {
    return createObject<Node>();
}

Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node freed without having been cleaned up must not leave timers,
    // actions or listeners pointing at it.
    if (Scheduler* s = currentScheduler()) s->unscheduleAll(this);
    if (ActionManager* a = currentActionManager()) a->removeAllActionsFromTarget(this);
    if (EventDispatcher* d = currentDispatcher()) d->removeEventListenersForTarget(this);
}

// --- geometry

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    float cosR = 1.f, sinR = 0.f;
    if (rotation_ != 0.f) {
        const double radians = double(rotation_) * std::numbers::pi / 180.0;
        cosR = float(std::cos(radians));
        sinR = float(std::sin(radians));
    }
    // Clockwise rotation in a y-up space, after the scale.
    AffineTransform t;
    // A point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty. At 90 degrees and scale 1, (1,
    // 0) goes to (0, -1), a clockwise quarter turn.
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    // The anchor must land on the position. With position (100, 50), anchor (20, 10) in points,
    // scale 2 and no rotation, the translation is (100 - 40, 50 - 20) = (60, 30).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    // Adding the anchor back cancels the shift at scale 1 without rotation. In the example above
    // the translation becomes (80, 40).
    if (ignoreAnchor_) {
        t.tx += anchor.x;
        t.ty += anchor.y;
    }
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    // Ancestors multiply on the left, so a point passes through this node first and the root last.
    // The result is not cached.
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

// --- identity and order

void Node::setTag(int tag) {
    if (tag == tag_) return;
    // The index is keyed by tag, so the old entry has to go while tag_ still holds the old value.
    if (parent_) parent_->forgetChildTag(this);
    tag_ = tag;
    if (parent_) parent_->learnChildTag(this);
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // Puts the node after siblings already at that z: of two children at z 0, the first draws last
    // once it has gone to 1 and back. Tag lookup uses addition_ and is unaffected.
    arrival_ = ++nextArrival;
    if (parent_) parent_->drawOrderDirty_ = true;
}

// --- hierarchy

void Node::addChild(Node* child) {
    if (child) insertChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) insertChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    insertChild(child, z, tag);
}

void Node::insertChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        logTagged(LogLevel::Warning, "engine", "addChild: a %s already has a parent; not added",
                  child->typeName());
        return;
    }
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    child->addition_ = child->arrival_;
    children_.push_back(child);
    // The newest child has the highest arrival, so it goes last unless its z
    // is lower than the last one's: only then must the order be rebuilt.
    if (!drawOrderDirty_ && (drawOrder_.empty() || !drawsBefore(child, drawOrder_.back()))) {
        drawOrder_.push_back(child);
    } else {
        drawOrderDirty_ = true;
    }
    learnChildTag(child);
    // Comes last because onEnter may run overrides, which must find the parent link, lists and
    // index complete.
    if (running_) child->onEnter();
}

void Node::forgetChildTag(Node* child) {
    if (!tagIndex_) return;
    auto it = tagIndex_->first.find(child->tag_);
    if (it == tagIndex_->first.end() || it->second != child) return;
    tagIndex_->first.erase(it);
    tagIndex_->unknown.insert(child->tag_);
}

void Node::learnChildTag(Node* child) {
    // An unknown tag stays unknown, since an older child than this one may carry it; the next
    // lookup settles that.
    if (!tagIndex_ || tagIndex_->unknown.count(child->tag_)) return;
    auto [it, added] = tagIndex_->first.try_emplace(child->tag_, child);
    // Matters for retagging: if the child added 3rd takes a tag held by the one added 7th, the 3rd
    // becomes the holder, just as a search through children_ would find it first.
    if (!added && child->addition_ < it->second->addition_) it->second = child;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Both calls run while the child is still attached. Without cleanup its timers and actions
    // stay registered but paused, and the next onEnter resumes them.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit or cleanup may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Has to come before the release, which may destroy the child and leave the index with a dead
    // pointer.
    forgetChildTag(child);
    children_.erase(it);
    drawOrderDirty_ = true;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    std::vector<Node*> leaving;
    // Swapping the list out first means a child that removes itself in a callback is not found,
    // and one added meanwhile lands in the fresh list and stays.
    leaving.swap(children_);
    drawOrder_.clear();
    drawOrderDirty_ = false;
    tagIndex_.reset();
    for (Node* child : leaving) {
        if (child->running_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    if (children_.size() < kTagIndexFrom) {
        for (Node* child : children_) {
            if (child->tag_ == tag) return child;
        }
        return nullptr;
    }
    // Built on the first lookup with 32 or more children, then kept in step until
    // removeAllChildren drops it. try_emplace ignores repeats, so the earliest added child wins.
    if (!tagIndex_) {
        tagIndex_ = std::make_unique<TagIndex>();
        for (Node* child : children_)
            tagIndex_->first.try_emplace(child->tag_, child);
    }
    if (tagIndex_->unknown.erase(tag)) {
        for (Node* child : children_) {
            if (child->tag_ == tag) {
                tagIndex_->first.emplace(tag, child);
                return child;
            }
        }
        return nullptr;
    }
    auto it = tagIndex_->first.find(tag);
    return it == tagIndex_->first.end() ? nullptr : it->second;
}

void Node::sortChildrenIfNeeded() const {
    if (!drawOrderDirty_) return;
    drawOrder_.assign(children_.begin(), children_.end());
    std::sort(drawOrder_.begin(), drawOrder_.end(), drawsBefore);
    drawOrderDirty_ = false;
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    sortChildrenIfNeeded();
    return drawOrder_;
}

// --- life in the running scene

void Node::onEnter() {
    // Set before the loop so that a child added by another child's onEnter enters at once in
    // insertChild; the running_ test below then keeps it from entering twice.
    running_ = true;
    if (Scheduler* s = currentScheduler()) s->resumeTarget(this);
    if (ActionManager* a = currentActionManager()) a->resumeTarget(this);
    // By index: a child's onEnter may add further children, which enter on
    // their own when added.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->running_) children_[i]->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    if (Scheduler* s = currentScheduler()) s->pauseTarget(this);
    if (ActionManager* a = currentActionManager()) a->pauseTarget(this);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->running_) children_[i]->onExit();
    }
}

void Node::cleanup() {
    if (ActionManager* a = currentActionManager()) a->removeAllActionsFromTarget(this);
    if (Scheduler* s = currentScheduler()) s->unscheduleAll(this);
    if (EventDispatcher* d = currentDispatcher()) d->removeEventListenersForTarget(this);
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->cleanup();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node outside the running scene the action is added paused, and onEnter's resumeTarget
    // starts it.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* a = currentActionManager()) a->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (!action) return;
    if (ActionManager* a = currentActionManager()) a->removeAction(action);
}

size_t Node::getNumberOfRunningActions() const {
    ActionManager* a = currentActionManager();
    return a ? a->numberOfRunningActions(this) : 0;
}

// --- scheduler

void Node::scheduleSelector(Selector fn, float interval, unsigned repeat, float delay) {
    Director::getInstance()->getScheduler()->schedule(this, fn, interval, repeat, delay, !running_);
}

void Node::unscheduleSelector(Selector fn) {
    if (Scheduler* s = currentScheduler()) s->unschedule(this, fn);
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* s = currentScheduler()) s->unscheduleAll(this);
}

bool Node::isScheduled(Selector fn) const {
    Scheduler* s = currentScheduler();
    return s && s->isScheduled(this, fn);
}

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
    if (Scheduler* s = currentScheduler()) s->unscheduleUpdate(this);
}

// --- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    if (children_.empty()) {
        draw(renderer, toWorld);
        return;
    }
    sortChildrenIfNeeded();
    // The loops walk plain pointers up to a count taken once, so a visit or draw must not remove
    // children of this node.
    const size_t count = drawOrder_.size();
    size_t i = 0;
    // Sorting by z lets the first non-negative child end this loop. With z values -1, 0 and 2, one
    // child draws below the content and two above.
    for (; i < count && drawOrder_[i]->z_ < 0; ++i)
        drawOrder_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < count; ++i)
        drawOrder_[i]->visit(renderer, toWorld);
}

}  // namespace eng
