#pragma once
#include "engine/actions/action.h"

namespace eng {

// An action run along a curve of its time: the inner action's progress is
// the curve at this one's.
class EasedAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ~EasedAction() override;

protected:
    // Takes `action` (retained) as the one driven; false for none.
    bool drive(ActionInterval* action);
    virtual float curve(float t) const = 0;
    ActionInterval* inner() const { return inner_; }

private:
    ActionInterval* inner_ = nullptr;  // retained
};

// Back easing with overshoot 1.70158: in-out pulls back, overshoots and settles.
class EaseBackInOut : public EasedAction {
public:
    static EaseBackInOut* create(ActionInterval* action);
    Action* clone() const override;
    const char* typeName() const override { return "EaseBackInOut"; }
    static float ease(float t);

private:
    float curve(float t) const override { return ease(t); }
};

class EaseBackOut : public EasedAction {
public:
    static EaseBackOut* create(ActionInterval* action);
    Action* clone() const override;
    const char* typeName() const override { return "EaseBackOut"; }
    static float ease(float t);

private:
    float curve(float t) const override { return ease(t); }
};

}  // namespace eng
