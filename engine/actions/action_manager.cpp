#include "engine/actions/action_manager.h"

#include <utility>

#include "engine/actions/action.h"

namespace eng {

ActionManager::~ActionManager() {
    // Releasing can run user code (captured objects die with their functions)
    // that comes back here; let it find an empty manager.
    std::vector<Target> targets;
    targets.swap(targets_);
    std::vector<Action*> pending;
    pending.swap(pendingRelease_);
    index_.clear();
    live_ = 0;
    for (Target& target : targets) {
        for (Slot& slot : target.slots) {
            if (slot.action) slot.action->release();
        }
    }
    for (Action* action : pending)
        action->release();
}

ActionManager::Target* ActionManager::find(const Node* node) {
    auto it = index_.find(node);
    return it == index_.end() ? nullptr : &targets_[it->second];
}

const ActionManager::Target* ActionManager::find(const Node* node) const {
    auto it = index_.find(node);
    return it == index_.end() ? nullptr : &targets_[it->second];
}

bool ActionManager::isRunning(const Action* action) const {
    const Target* target = action->getTarget() ? find(action->getTarget()) : nullptr;
    if (!target) return false;
    for (const Slot& slot : target->slots) {
        if (slot.action == action) return true;
    }
    return false;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action runs on one node at a time; asking again changes nothing.
    if (!action || !target || isRunning(action)) return;
    Target* entry = find(target);
    if (!entry) {
        index_.emplace(target, uint32_t(targets_.size()));
        entry = &targets_.emplace_back();
        entry->node = target;
    }
    // The caller knows whether the node runs right now.
    entry->paused = paused;
    action->retain();
    entry->slots.push_back(Slot{action, clockAdvanced_ ? frame_ : 0});
    ++entry->live;
    ++live_;
    // Started now, so a move-to measures its way from where the node is now.
    action->startWithTarget(target);
}

void ActionManager::markClockAdvanced() {
    if (clockAdvanced_) return;
    clockAdvanced_ = true;
    ++frame_;
}

void ActionManager::dispose(Action* action) {
    if (inUpdate_) {
        pendingRelease_.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeSlot(Target& target, size_t index) {
    Action* action = target.slots[index].action;
    target.slots[index].action = nullptr;
    --target.live;
    --live_;
    if (inUpdate_) {
        target.holes = true;  // the frame's loop may be walking these slots
    } else {
        target.slots.erase(target.slots.begin() + long(index));
    }
    if (target.live == 0) {
        // No state is kept for a node without actions.
        index_.erase(target.node);
        target.node = nullptr;
        target.slots.clear();
        target.holes = false;
        ++deadTargets_;
    }
    action->stop();
    dispose(action);  // last: releasing may come back into the manager
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto removeFrom = [&](Target& target) {
        for (size_t i = 0; i < target.slots.size(); ++i) {
            if (target.slots[i].action == action) {
                removeSlot(target, i);
                return true;
            }
        }
        return false;
    };
    if (Node* node = action->getTarget()) {
        if (Target* target = find(node)) removeFrom(*target);
        return;
    }
    // Stopped from outside, so it no longer says where it runs.
    for (Target& target : targets_) {
        if (target.node && removeFrom(target)) return;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* node) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    Target& target = targets_[it->second];
    index_.erase(it);
    std::vector<Slot> slots;
    slots.swap(target.slots);
    live_ -= target.live;
    target.live = 0;
    target.node = nullptr;
    target.holes = false;
    ++deadTargets_;
    for (Slot& slot : slots) {
        if (slot.action) slot.action->stop();
    }
    for (Slot& slot : slots) {
        if (slot.action) dispose(slot.action);
    }
}

size_t ActionManager::numberOfRunningActions(const Node* node) const {
    const Target* target = find(node);
    return target ? target->live : 0;
}

std::vector<Action*> ActionManager::actionsOf(const Node* node) const {
    std::vector<Action*> actions;
    if (const Target* target = find(node)) {
        for (const Slot& slot : target->slots) {
            if (slot.action) actions.push_back(slot.action);
        }
    }
    return actions;
}

void ActionManager::pauseTarget(Node* node) {
    if (Target* target = find(node)) target->paused = true;
}

void ActionManager::resumeTarget(Node* node) {
    if (Target* target = find(node)) target->paused = false;
}

void ActionManager::compactSlots(Target& target) {
    size_t kept = 0;
    for (Slot& slot : target.slots) {
        if (slot.action) target.slots[kept++] = slot;
    }
    target.slots.resize(kept);
    target.holes = false;
}

void ActionManager::compactTargets() {
    size_t kept = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (!targets_[i].node) continue;
        if (kept != i) {
            targets_[kept] = std::move(targets_[i]);
            index_[targets_[kept].node] = uint32_t(kept);
        }
        ++kept;
    }
    targets_.erase(targets_.begin() + long(kept), targets_.end());
    deadTargets_ = 0;
}

namespace {
constexpr size_t kSlotsAhead = 8, kActionsAhead = 4;

inline __attribute__((always_inline)) void prefetchLines(const void* object, int lines) {
    const char* at = static_cast<const char*>(object);
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(at + line * 64);
}
}  // namespace

void ActionManager::update(float dt) {
    markClockAdvanced();
    const uint64_t frame = frame_;
    inUpdate_ = true;
    // Any step may add targets or slots (moving them) or remove some (leaving
    // holes), so entries are found again by index after each step.
    for (size_t i = 0; i < targets_.size(); ++i) {
        // A big scene's actions and nodes lie all over the heap; asking for
        // them a few targets early hides most of the waiting for memory.
        // (Written inline: as a function of its own the compiler may judge it
        // free of effects and drop the call.)
        if (i + kSlotsAhead < targets_.size()) {
            __builtin_prefetch(targets_[i + kSlotsAhead].slots.data());
        }
        if (i + kActionsAhead < targets_.size()) {
            const Target& ahead = targets_[i + kActionsAhead];
            prefetchLines(ahead.node, 3);
            for (const Slot& slot : ahead.slots)
                prefetchLines(slot.action, 2);
        }
        // Then what those actions drive, as soon as the drivers are at hand.
        if (i + 2 < targets_.size()) {
            for (const Slot& slot : targets_[i + 2].slots) {
                if (slot.action && slot.action->driven_) prefetchLines(slot.action->driven_, 2);
            }
        }
        if (i + 1 < targets_.size()) {
            for (const Slot& slot : targets_[i + 1].slots) {
                const Action* driven = slot.action ? slot.action->driven_ : nullptr;
                if (driven && driven->driven_) prefetchLines(driven->driven_, 2);
            }
        }
        Target* target = &targets_[i];
        if (!target->node || target->paused) continue;
        for (size_t k = 0, count = target->slots.size(); k < count; ++k) {
            Action* action = target->slots[k].action;
            if (!action) continue;
            action->step(target->slots[k].addedInFrame == frame ? 0.f : dt);
            target = &targets_[i];
            if (!target->node) break;  // its node went away
            if (target->slots[k].action == action && action->isDone()) {
                removeSlot(*target, k);
                if (!target->node) break;
            }
            if (target->paused) break;
        }
        if (target->holes) compactSlots(*target);
    }
    inUpdate_ = false;
    clockAdvanced_ = false;
    // Dead entries are dropped in bulk so the update order stays stable.
    if (deadTargets_ > 0 && deadTargets_ * 4 >= targets_.size()) compactTargets();
    if (!pendingRelease_.empty()) {
        std::vector<Action*> releasing;
        releasing.swap(pendingRelease_);
        for (Action* action : releasing)
            action->release();
        if (pendingRelease_.empty()) {
            releasing.clear();
            pendingRelease_.swap(releasing);  // keep the capacity for next time
        }
    }
}

}  // namespace eng
