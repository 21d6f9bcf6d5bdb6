/*
 * Takes up time, for instance between two parts of a sequence, without an update() of its own.
 */
#pragma once
#include "engine/actions/action.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    Action* clone() const override;
    const char* typeName() const override { return "DelayTime"; }
};

}  // namespace eng
