#include "engine/director/scene_key.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/scene.h"

namespace eng {

std::string sceneKey(const Scene* scene) {
    if (!scene) return {};
    const auto& children = scene->getChildren();
    const Node& node = children.empty() ? static_cast<const Node&>(*scene) : *children.front();
    return sceneKeyOf(typeid(node));
}

std::string sceneKeyOf(const std::type_info& layerClass) {
    const char* raw = layerClass.name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

}  // namespace eng
