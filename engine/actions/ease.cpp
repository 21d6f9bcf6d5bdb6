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
    if (!ease) return nullptr;
    action->retain();
    ease->inner_ = action;
    ease->driven_ = action;
    return ease;
}

EaseBackInOut::~EaseBackInOut() {
    if (inner_) inner_->release();
}

void EaseBackInOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseBackInOut::update(float t) {
    inner_->update(ease(t));
}

void EaseBackInOut::stop() {
    inner_->stop();
    ActionInterval::stop();
}

Action* EaseBackInOut::clone() const {
    return EaseBackInOut::create(static_cast<ActionInterval*>(inner_->clone()));
}

float EaseBackOut::ease(float t) {
    t -= 1.f;
    return t * t * ((kOvershoot + 1.f) * t + kOvershoot) + 1.f;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = wrap<EaseBackOut>(action);
    if (!ease) return nullptr;
    action->retain();
    ease->inner_ = action;
    ease->driven_ = action;
    return ease;
}

EaseBackOut::~EaseBackOut() {
    if (inner_) inner_->release();
}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseBackOut::update(float t) {
    inner_->update(ease(t));
}

void EaseBackOut::stop() {
    inner_->stop();
    ActionInterval::stop();
}

Action* EaseBackOut::clone() const {
    return EaseBackOut::create(static_cast<ActionInterval*>(inner_->clone()));
}

}  // namespace eng
