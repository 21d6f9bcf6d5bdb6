#include "platform/sdl_shared/scene_names.h"

#include <cstring>

#include "engine/scene/cpp_class_name.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace sdl_shared {

namespace {

// typeName() of the engine class the node derives from most closely: what the
// node answers when its own class does not override it.
const char* inheritedTypeName(const eng::Node* node) {
    if (dynamic_cast<const eng::LayerColor*>(node)) return "LayerColor";
    if (dynamic_cast<const eng::Layer*>(node)) return "Layer";
    if (dynamic_cast<const eng::Scene*>(node)) return "Scene";
    if (dynamic_cast<const eng::MenuItemImage*>(node)) return "MenuItemImage";
    if (dynamic_cast<const eng::Menu*>(node)) return "Menu";
    if (dynamic_cast<const eng::ParticleSystem*>(node)) return "ParticleSystem";
    if (dynamic_cast<const eng::Label*>(node)) return "Label";
    if (dynamic_cast<const eng::Sprite*>(node)) return "Sprite";
    return "Node";
}

}  // namespace

std::string className(const eng::Node* node) {
    if (!node) return {};
    const std::string full = eng::cppClassName(*node);
    const char* own = node->typeName();
    // Engine classes, and game classes that name themselves.
    if (full.rfind("eng::", 0) == 0 || std::strcmp(own, inheritedTypeName(node)) != 0) return own;
    return full;
}

std::string sceneClassName(const eng::Scene* scene) {
    if (!scene) return {};
    const auto& children = scene->getChildren();
    return className(children.empty() ? static_cast<const eng::Node*>(scene) : children.front());
}

}  // namespace sdl_shared
