/*
 * Turns a node to an absolute angle or by a relative one. Both actions compute each step from the
 * rotation read at the start, so a rotation set by other code in between is overwritten.
 */
#include "engine/actions/rotate.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* rotate = createObject<RotateTo>();
    if (!rotate) return nullptr;
    rotate->initWithDuration(duration);
    rotate->end_ = degrees;
    return rotate;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    // From 350 to 10 the difference is -340, which becomes +20: the node turns on through 360
    // instead of going back. Exactly 180 either way keeps its sign.
    diff_ = std::fmod(end_ - start_, 360.f);
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The way there is the short one; the end is the angle asked for.
    target_->setRotation(t == 1.f ? end_ : start_ + diff_ * t);
}

Action* RotateTo::clone() const {
    return RotateTo::create(duration_, end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* rotate = createObject<RotateBy>();
    if (!rotate) return nullptr;
    rotate->initWithDuration(duration);
    rotate->delta_ = degrees;
    return rotate;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// delta_ is not reduced to one turn, so 720 makes two full rounds.
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

Action* RotateBy::clone() const {
    return RotateBy::create(duration_, delta_);
}

}  // namespace eng
