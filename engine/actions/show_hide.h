#pragma once
#include "engine/actions/action.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "Show"; }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "Hide"; }
};

}  // namespace eng
