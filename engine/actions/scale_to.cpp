/*
 * Scales a node on x and y separately, from the scales it has when the action starts to fixed end
 * values.
 */
#include "engine/actions/scale_to.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* scale = createObject<ScaleTo>();
    if (!scale) return nullptr;
    scale->initWithDuration(duration);
    scale->endX_ = scaleX;
    scale->endY_ = scaleY;
    return scale;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// Going from 1 to 3, t = 0.5 gives 2. Progress is not clamped, so an overshooting ease carries the
// scale past the end value for a while.
void ScaleTo::update(float t) {
    if (!target_) return;
    // This form lands exactly on the target at t = 1.
    target_->setScaleX(startX_ * (1.f - t) + endX_ * t);
    target_->setScaleY(startY_ * (1.f - t) + endY_ * t);
}

Action* ScaleTo::clone() const {
    return ScaleTo::create(duration_, endX_, endY_);
}

}  // namespace eng
