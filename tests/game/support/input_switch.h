#pragma once
// Whether the engine's input dispatcher takes touches and keys now: the touch
// guards switch it off for a while.

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"

namespace testing_support {

inline bool inputOn() {
    return eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

}  // namespace testing_support
