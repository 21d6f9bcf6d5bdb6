#include "engine/actions/ease.h"

#include "engine/base/create.h"

namespace eng {

namespace {
constexpr float kOvershoot = 1.70158f;

template <class Ease>
Ease* wrap(ActionInterval* action) {
    if (!action) return nullptr;
    auto* ease = createObject<Ease>();
    if (!ease) return nullptr;
    ease->initWithDuration(action->getDuration());
    return ease;
}
}  // namespace

bool EasedAction::drive(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    driven_ = action;
    return true;
}

EasedAction::~EasedAction() {
    if (inner_) inner_->release();
}

void EasedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EasedAction::update(float t) {
    inner_->update(curve(t));
}

void EasedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

float EaseBackInOut::ease(float t) {
    // The in-out curve uses a larger overshoot so each half pulls back ~10%.
    const float s = kOvershoot * 1.525f;
    t *= 2.f;
    if (t < 1.f) return t * t * ((s + 1.f) * t - s) / 2.f;
    t -= 2.f;
    return t * t * ((s + 1.f) * t + s) / 2.f + 1.f;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    auto* ease = wrap<EaseBackInOut>(action);
    return ease && ease->drive(action) ? ease : nullptr;
}

Action* EaseBackInOut::clone() const {
    return EaseBackInOut::create(static_cast<ActionInterval*>(inner()->clone()));
}

float EaseBackOut::ease(float t) {
    t -= 1.f;
    return t * t * ((kOvershoot + 1.f) * t + kOvershoot) + 1.f;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = wrap<EaseBackOut>(action);
    return ease && ease->drive(action) ? ease : nullptr;
}

Action* EaseBackOut::clone() const {
    return EaseBackOut::create(static_cast<ActionInterval*>(inner()->clone()));
}

}  // namespace eng
