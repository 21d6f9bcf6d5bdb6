#pragma once
// Names for what runs, as the transcript, expectations and dumps print them.

#include <string>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace sdl_shared {

// The class of a node: its own typeName() when its class gives one, else its
// C++ class name ("HelloWorld"), so game screens read by their own names.
std::string className(const eng::Node* node);

// The class of the layer a scene class puts in its scene (the scene's first
// child), or of the scene itself when it has no children; "" for none.
std::string sceneClassName(const eng::Scene* scene);

}  // namespace sdl_shared
