#include "engine/input/event_listener.h"

#include "engine/base/create.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createObject<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createObject<EventListenerKeyboard>();
}

}  // namespace eng
