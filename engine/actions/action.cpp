#include "engine/actions/action.h"

#include <algorithm>

namespace eng {

namespace {
// An action whose summed time is this close to its duration has ended; the
// missing sliver is handed on as a negative leftover, so nothing drifts.
constexpr double kEndTolerance = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(d, 0.f);
    elapsed_ = 0.f;
    clock_ = 0.0;
    finished_ = false;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.f;
    clock_ = 0.0;
    leftover_ = 0.f;
    finished_ = false;
    firstTick_ = true;
    perSecond_ = duration_ > 0.f ? 1.f / duration_ : 0.f;
}

void ActionInterval::step(float dt) {
    if (finished_) return;
    firstTick_ = false;
    clock_ += dt;
    if (clock_ + kEndTolerance >= duration_) {
        finished_ = true;
        leftover_ = float(clock_ - duration_);
        elapsed_ = std::max(float(clock_), duration_);
        update(1.f);
        return;
    }
    elapsed_ = float(clock_);
    update(std::max(0.f, elapsed_ * perSecond_));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
    leftover_ = 0.f;
}

void ActionInstant::step(float dt) {
    if (done_) return;
    done_ = true;
    leftover_ = dt;
    update(1.f);
}

}  // namespace eng
