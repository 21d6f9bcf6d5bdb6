#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/action.h"

namespace eng {

// Runs its actions one after another; time left over by one carries into the
// next within the same frame.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Action* clone() const override;
    const char* typeName() const override { return "Sequence"; }
    ~Sequence() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    size_t current_ = 0;
    FiniteTimeAction* currentAction_ = nullptr;  // actions_[current_], kept at hand
    bool currentStarted_ = false;
};

}  // namespace eng
