#pragma once
#include <functional>

#include "engine/actions/action.h"

namespace eng {

// Calls a function once, as a step of a sequence.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "CallFunc"; }

private:
    std::function<void()> fn_;
};

}  // namespace eng
