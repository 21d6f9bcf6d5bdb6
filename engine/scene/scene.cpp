/*
 * Sizes a scene from the director's visible size at initialisation; its position sets the
 * bottom-left corner despite the centred anchor.
 */
#include "engine/scene/scene.h"

#include "engine/base/create.h"
#include "engine/director/director.h"

namespace eng {

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace eng
