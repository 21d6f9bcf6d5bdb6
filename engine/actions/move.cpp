#include "engine/actions/move.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* move = createObject<MoveBy>();
    if (!move) return nullptr;
    move->initWithDuration(duration);
    move->delta_ = delta;
    return move;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last frame (other moves, a hand)
    // shifts our path by as much, so displacements add up.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

Action* MoveBy::clone() const {
    return MoveBy::create(duration_, delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 target) {
    auto* move = createObject<MoveTo>();
    if (!move) return nullptr;
    move->initWithDuration(duration);
    move->end_ = target;
    return move;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

Action* MoveTo::clone() const {
    return MoveTo::create(duration_, end_);
}

}  // namespace eng
