#include "platform/sdl_shared/scene_backdrop.h"

#include "engine/scene/node.h"

namespace sdl_shared {

namespace {

// A backdrop may stop a hair short of an edge (a scale of 0.999, a rounded
// position); a picture that leaves a visible gap is not one.
constexpr float kSlack = 2.f;

bool covers(const eng::Rect& box, const eng::Rect& area) {
    return box.minX() <= area.minX() + kSlack && box.minY() <= area.minY() + kSlack &&
           box.maxX() >= area.maxX() - kSlack && box.maxY() >= area.maxY() - kSlack;
}

std::string find(const eng::Node& node, const eng::AffineTransform& parentToWorld,
                 const eng::Rect& area) {
    if (!node.isVisible()) return {};
    const eng::AffineTransform toWorld = parentToWorld * node.nodeToParentTransform();
    const std::vector<eng::Node*> children = node.childrenInDrawOrder();
    auto firstOf = [&](bool behind) -> std::string {
        for (const eng::Node* child : children) {
            if ((child->getLocalZOrder() < 0) != behind) continue;
            std::string found = find(*child, toWorld, area);
            if (!found.empty()) return found;
        }
        return {};
    };
    // In the order visit() draws: the children behind, the node, the rest.
    std::string found = firstOf(true);
    if (!found.empty()) return found;
    const std::string image = node.imageFile();
    const eng::Size size = node.getContentSize();
    if (!image.empty() && node.getOpacity() > 0 &&
        covers(toWorld.applyToRect(eng::Rect(0, 0, size.width, size.height)), area)) {
        return image;
    }
    return firstOf(false);
}

}  // namespace

std::string sceneBackdrop(const eng::Node* scene, const eng::Rect& area) {
    if (!scene) return {};
    return find(*scene, eng::AffineTransform::identity(), area);
}

}  // namespace sdl_shared
