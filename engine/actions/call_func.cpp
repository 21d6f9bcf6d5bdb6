/*
 * Wraps a function object as an action: update() ignores progress and calls it, and an empty
 * function does nothing.
 */
#include "engine/actions/call_func.h"

#include "engine/base/create.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* call = createObject<CallFunc>();
    if (!call) return nullptr;
    call->fn_ = std::move(fn);
    return call;
}

void CallFunc::update(float) {
    if (fn_) fn_();
}

Action* CallFunc::clone() const {
    return CallFunc::create(fn_);
}

}  // namespace eng
