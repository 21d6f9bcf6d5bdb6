/*
 * Moves a node along a displacement and adds a parabolic lift to y. Each update() compares the
 * node's position with the one it last wrote, so movement from elsewhere is kept.
 */
#include "engine/actions/jump_by.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* jump = createObject<JumpBy>();
    if (!jump) return nullptr;
    jump->initWithDuration(duration);
    jump->delta_ = delta;
    jump->height_ = height;
    // With 0 jumps the lift stays 0 and the node moves in a straight line.
    jump->jumps_ = std::max(jumps, 0);
    return jump;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    // With 2 jumps, t = 0.25 is the top of the first hop and t = 0.5 its landing.
    if (!target_) return;
    // Each hop is a parabola that peaks at `height` halfway through it.
    const float hop = std::fmod(t * float(jumps_), 1.f);
    const float lift = 4.f * height_ * hop * (1.f - hop);
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    target_->setPosition(previous_);
}

Action* JumpBy::clone() const {
    return JumpBy::create(duration_, delta_, height_, jumps_);
}

}  // namespace eng
