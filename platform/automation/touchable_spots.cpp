/*
 * Walks the running scene's node tree depth first and gathers centres in world coordinates, each
 * parent's before its children's.
 */
#include "platform/automation/touchable_spots.h"

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "game/app/design_space.h"

namespace automation {

namespace {

void collect(const eng::Node* node, std::vector<eng::Vec2>& spots) {
    // Returning here leaves out the whole subtree. A node that is too small or fully transparent
    // loses just its own spot, and its children are still visited.
    if (!node->isVisible() || node->getScaleX() == 0.f || node->getScaleY() == 0.f) return;
    const eng::Size size = node->getContentSize();
    if (size.width >= 1 && size.height >= 1 && node->getOpacity() > 0) {
        const eng::Vec2 c = centreOnScreen(node);
        if (c.x >= 0 && c.x <= kDesignWidth && c.y >= 0 && c.y <= kDesignHeight) spots.push_back(c);
    }
    for (const eng::Node* child : node->getChildren())
        collect(child, spots);
}

}  // namespace

eng::Vec2 centreOnScreen(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    const eng::Vec2 centre{box.midX(), box.midY()};
    // The box is in the parent's space, so the parent converts it; without a parent the centre
    // stands as it is.
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

std::vector<eng::Vec2> touchableSpots() {
    std::vector<eng::Vec2> spots;
    if (const eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        for (const eng::Node* child : scene->getChildren())
            collect(child, spots);
    }
    return spots;
}

}  // namespace automation
