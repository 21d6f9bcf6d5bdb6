#pragma once
#include "engine/actions/action.h"

namespace eng {

// Restarts its inner action whenever it ends, carrying over leftover time.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;
    const char* typeName() const override { return "RepeatForever"; }
    ~RepeatForever() override;

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace eng
