#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

class Action;
class Renderer;

// A scheduled member callback of a node; derived-class members convert to it
// through Node::schedule and friends.
class Node;
using Selector = void (Node::*)(float);

enum : int { kInvalidTag = -1 };

// Base of everything in the scene graph.
//
// Transform (node to parent), with anchor point in points A = anchor * size:
//   T(position) * R(rotation, clockwise) * S(scaleX, scaleY) * T(-A)
// Nodes that ignore the anchor for position (scenes, layers) use
//   T(position) * T(A) * R * S * T(-A)
// so their position is their bottom-left corner and they scale around A.
// boundingBox() is the content rectangle (0, 0, w, h) through that transform,
// axis-aligned, in the parent's space. Children are drawn by z order, ties by
// order of addition; negative z draws below the node's own content.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- geometry
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Only meaningful when both axes agree; returns scaleX otherwise.
    float getScale() const { return scaleX_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }
    // World (design space) point into this node's local space and back.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- appearance
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // --- identity and order
    void setTag(int tag);
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    uint64_t getOrderOfArrival() const { return arrival_; }

    // --- hierarchy (the parent retains its children)
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    // First child with the tag in order of addition (indexed when there are
    // many children).
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    // Children sorted in drawing order.
    std::vector<Node*> childrenInDrawOrder() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    bool isRunning() const { return running_; }

    // --- life in the running scene
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's actions and timers (called when removed with cleanup).
    virtual void cleanup();

    // --- actions (run by the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // --- scheduler (callbacks get dt; paused while the node is not running)
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0.f) {
        scheduleSelector(static_cast<Selector>(fn), interval, kRepeatForever, 0.f);
    }
    template <class T>
    void schedule(void (T::*fn)(float), float interval, unsigned repeat, float delay) {
        scheduleSelector(static_cast<Selector>(fn), interval, repeat, delay);
    }
    // Runs once after delay. Asking again while it is pending keeps the pending one.
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleSelector(static_cast<Selector>(fn), 0.f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleSelector(static_cast<Selector>(fn));
    }
    void unscheduleAllCallbacks();
    bool isScheduled(Selector fn) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    void scheduleSelector(Selector fn, float interval, unsigned repeat, float delay);
    void unscheduleSelector(Selector fn);

    // --- drawing
    // Visits the subtree: children with z < 0, own draw, children with z >= 0.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws own content with the node-to-world transform.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*toWorld*/) {}

    // Engine type name, used by the scene dump and node finders.
    virtual const char* typeName() const { return "Node"; }
    // The image file shown (sprites, frames), or "" when none.
    virtual std::string imageFile() const { return {}; }

    Node();

private:
    struct TagIndex;
    void insertChild(Node* child, int z, int tag);
    void markTransformDirty() { transformDirty_ = true; }
    void sortChildrenIfNeeded() const;
    void forgetChildTag(Node* child);
    void learnChildTag(Node* child);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = kInvalidTag;
    int z_ = 0;
    uint64_t arrival_ = 0;
    uint64_t addition_ = 0;  // when it was added to its parent (z changes keep it)
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // in order of addition
    // Drawing order, rebuilt from children_ only when z or membership changed.
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderDirty_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
    mutable std::unique_ptr<TagIndex> tagIndex_;
};

}  // namespace eng
