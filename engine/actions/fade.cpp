/*
 * Fades a node in a straight line from the opacity it has when the action starts to a fixed end
 * value.
 */
#include "engine/actions/fade.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* fade = createObject<FadeTo>();
    if (!fade) return nullptr;
    fade->initWithDuration(duration);
    fade->end_ = opacity;
    return fade;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Eased fades overshoot; opacity cannot.
    const float value = float(start_) + (float(end_) - float(start_)) * t;
    // Clamping comes before the cast, while the value is still wide enough: from 0 to 255, t = 1.1
    // gives 281 after rounding and is set as 255.
    target_->setOpacity(uint8_t(std::clamp(std::lround(value), 0l, 255l)));
}

Action* FadeTo::clone() const {
    return FadeTo::create(duration_, end_);
}

}  // namespace eng
