/*
 * Two rotations that take their start angle from the node when they begin, so a clone carries only
 * the duration and the goal.
 */
#pragma once
#include "engine/actions/action.h"

namespace eng {

// Rotates to an absolute angle (degrees, clockwise) the shortest way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "RotateTo"; }

private:
    float end_ = 0, start_ = 0, diff_ = 0;
};

// Rotates by an amount relative to the angle at the start; the sign gives the direction.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "RotateBy"; }

private:
    float delta_ = 0, start_ = 0;
};

}  // namespace eng
