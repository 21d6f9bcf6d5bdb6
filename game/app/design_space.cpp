#include "game/app/design_space.h"

#include "engine/director/director.h"

DesignFactors designFactors() {
    DesignFactors f;
    f.visible_size = eng::Director::getInstance()->getVisibleSize();
    f.x_factor = f.visible_size.width / kDesignWidth;
    f.y_factor = f.visible_size.height / kDesignHeight;
    return f;
}
