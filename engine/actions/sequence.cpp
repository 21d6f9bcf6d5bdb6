/*
 * Plays a list of actions back to back on one node. step() starts the current action when its turn
 * comes, steps it, and once it is done stops it and hands its leftover time to the next, so
 * several can finish in one frame. current_, currentAction_ and driven_ must move on together.
 */
#include "engine/actions/sequence.h"

#include "engine/base/create.h"

namespace eng {

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    auto* sequence = createObject<Sequence>();
    if (!sequence) return nullptr;
    float duration = 0.f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;  // a part that failed to build is left out
        action->retain();
        sequence->actions_.push_back(action);
        duration += action->getDuration();
    }
    sequence->initWithDuration(duration);
    return sequence;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentAction_ = actions_.empty() ? nullptr : actions_[0];
    driven_ = currentAction_;
    currentStarted_ = false;
}

void Sequence::step(float dt) {
    if (!currentAction_ || !target_) return;
    elapsed_ += dt;
    float left = dt;
    while (FiniteTimeAction* action = currentAction_) {
        // Each part starts only when its turn comes, so it reads the node as the part before left
        // it.
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        action->step(left);
        if (!target_) return;  // stopped by what that step did
        if (!action->isDone()) return;
        left = action->getLeftover();
        action->stop();
        ++current_;
        currentAction_ = current_ < actions_.size() ? actions_[current_] : nullptr;
        driven_ = currentAction_;
        currentStarted_ = false;
    }
    // Time the last part did not use is kept for whatever drives this sequence.
    leftover_ = left;
}

// Decided by position, not elapsed time; an empty sequence is done at once.
bool Sequence::isDone() const {
    return current_ >= actions_.size();
}

void Sequence::stop() {
    // A part whose turn has come but which has not started is not stopped.
    if (currentAction_ && currentStarted_) currentAction_->stop();
    ActionInterval::stop();
}

Action* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (FiniteTimeAction* action : actions_) {
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    }
    return Sequence::create(std::move(copies));
}

}  // namespace eng
