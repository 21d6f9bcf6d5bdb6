#include "engine/input/touch.h"

#include "engine/director/director.h"

namespace eng {

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(view_);
}

}  // namespace eng
