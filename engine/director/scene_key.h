#pragma once
#include <string>

namespace eng {

class Scene;

// How the engine tells screens apart without their help: the C++ class of
// the layer a scene class puts in its scene (its first child), or of the
// scene itself when it has none; "" for none.
std::string sceneKey(const Scene* scene);

}  // namespace eng
