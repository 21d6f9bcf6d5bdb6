#pragma once
#include <string>
#include <typeinfo>

namespace eng {

class Scene;

// How the engine tells screens apart without their help: the C++ class of
// the layer a scene class puts in its scene (its first child), or of the
// scene itself when it has none; "" for none.
std::string sceneKey(const Scene* scene);
// The key of the screens whose layer is of this class.
std::string sceneKeyOf(const std::type_info& layerClass);

}  // namespace eng
