#include "engine/director/view.h"

#include "engine/base/create.h"

namespace eng {

View* View::create(const std::string& name, Size frameSize) {
    return createObject<View>(name, frameSize);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    // Exact fit is the only policy: each axis stretches on its own.
    design_ = Size(width, height);
}

Vec2 View::viewToDesign(Vec2 viewPoint) const {
    const float sx = frame_.width > 0 ? design_.width / frame_.width : 0.f;
    const float sy = frame_.height > 0 ? design_.height / frame_.height : 0.f;
    return {viewPoint.x * sx, design_.height - viewPoint.y * sy};
}

Vec2 View::designToView(Vec2 designPoint) const {
    const float sx = design_.width > 0 ? frame_.width / design_.width : 0.f;
    const float sy = design_.height > 0 ? frame_.height / design_.height : 0.f;
    return {designPoint.x * sx, (design_.height - designPoint.y) * sy};
}

}  // namespace eng
