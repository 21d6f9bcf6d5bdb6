/*
 * Builds an action that carries nothing but a duration, so that is all a clone has to copy.
 */
#include "engine/actions/delay_time.h"

#include "engine/base/create.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* delay = createObject<DelayTime>();
    if (!delay) return nullptr;
    delay->initWithDuration(duration);
    return delay;
}

Action* DelayTime::clone() const {
    return DelayTime::create(duration_);
}

}  // namespace eng
