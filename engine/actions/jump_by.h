#pragma once
#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace eng {

// Hops `jumps` times along `delta`, each hop `height` high (parabolic).
// Stackable like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "JumpBy"; }

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace eng
