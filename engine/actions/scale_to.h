/*
 * Scales a node to absolute factors, either one for both axes or one for each.
 */
#pragma once
#include "engine/actions/action.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "ScaleTo"; }

private:
    // The end values come from create(), the start values from the node at each start.
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1;
};

}  // namespace eng
