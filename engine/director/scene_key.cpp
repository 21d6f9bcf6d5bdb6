#include "engine/director/scene_key.h"

#include "engine/scene/cpp_class_name.h"
#include "engine/scene/scene.h"

namespace eng {

std::string sceneKey(const Scene* scene) {
    if (!scene) return {};
    const auto& children = scene->getChildren();
    return cppClassName(children.empty() ? static_cast<const Node&>(*scene) : *children.front());
}

std::string sceneKeyOf(const std::type_info& layerClass) {
    return cppClassName(layerClass);
}

}  // namespace eng
