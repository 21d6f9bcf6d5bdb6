#include "engine/actions/repeat_forever.h"

#include "engine/base/create.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = createObject<RepeatForever>();
    if (!repeat) return nullptr;
    action->retain();
    repeat->inner_ = action;
    repeat->driven_ = action;
    repeat->initWithDuration(action->getDuration());
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // The next round starts where the last one ended, inside this frame,
        // so a pulse keeps its phase however long it runs.
        const float left = inner_->getLeftover();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0.f) return;  // one round per frame at most
        inner_->step(left);
    }
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

Action* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<ActionInterval*>(inner_->clone()));
}

}  // namespace eng
