#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs every node's actions once a frame. Actions of a node that is not
// running are paused; removing a node with cleanup removes its actions.
// Actions may add and remove actions (their own node's too) while they run.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    size_t numberOfRunningActions(const Node* target) const;
    std::vector<Action*> actionsOf(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
    size_t totalActions() const { return live_; }
    // The frame's clock has moved on (the scheduler calls this as its update
    // starts): actions added from now until update() returns begin at the
    // frame's end time, so their first step this frame is a step of 0.
    void markClockAdvanced();
    ~ActionManager();

private:
    struct Slot {
        Action* action = nullptr;   // retained; null once removed
        uint64_t addedInFrame = 0;  // frame_ when added after the clock moved, else 0
    };
    struct Target {
        Node* node = nullptr;  // null once the target is gone
        std::vector<Slot> slots;
        uint32_t live = 0;
        bool paused = false;
        bool holes = false;
    };
    Target* find(const Node* node);
    const Target* find(const Node* node) const;
    bool isRunning(const Action* action) const;
    void removeSlot(Target& target, size_t index);
    void dispose(Action* action);
    static void compactSlots(Target& target);
    void compactTargets();

    std::vector<Target> targets_;  // in order of first action: stable update order
    std::unordered_map<const Node*, uint32_t> index_;  // node -> position in targets_
    std::vector<Action*> pendingRelease_;              // removed while stepping
    size_t deadTargets_ = 0;
    size_t live_ = 0;
    uint64_t frame_ = 1;
    bool clockAdvanced_ = false;
    bool inUpdate_ = false;
};

}  // namespace eng
