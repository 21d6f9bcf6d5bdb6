/*
 * Two wrappers that bend the progress of an interval action without changing its duration. The
 * curve itself is the static ease(), which can be used without an action.
 */
#pragma once
#include "engine/actions/action.h"

namespace eng {

// Back easing with overshoot 1.70158: in-out pulls back, overshoots and settles.
class EaseBackInOut : public ActionInterval {
public:
    // Returns null when `action` is null, so the result of another create() can be passed in
    // directly.
    static EaseBackInOut* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    const char* typeName() const override { return "EaseBackInOut"; }
    ~EaseBackInOut() override;
    static float ease(float t);

private:
    ActionInterval* inner_ = nullptr;  // retained
};

// Eases only the end: it sets off without pulling back, overshoots once and settles.
class EaseBackOut : public ActionInterval {
public:
    static EaseBackOut* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    const char* typeName() const override { return "EaseBackOut"; }
    ~EaseBackOut() override;
    static float ease(float t);

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace eng
