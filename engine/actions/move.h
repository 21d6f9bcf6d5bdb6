#pragma once
#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace eng {

// Moves by a displacement. Stackable: it moves the node by the change of its
// own progress each frame, so several moves (and jumps) on one node add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "MoveBy"; }

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves to an absolute point, stackable in the same way (the displacement is
// fixed when it starts).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 target);
    void startWithTarget(Node* target) override;
    Action* clone() const override;
    const char* typeName() const override { return "MoveTo"; }

private:
    Vec2 end_;
};

}  // namespace eng
