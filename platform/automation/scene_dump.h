#pragma once
// The running scene tree as one JSON object:
//   {"scene": CLASS, "time": SECONDS, "root": NODE}
// where every NODE has type, image, text, tag, z, order, position, anchor,
// scale, rotation, opacity, visible, size, box, world_box, actions, enabled,
// particles and children (in drawing order).

#include <string>

namespace eng {
class Scene;
}

namespace automation {

std::string sceneToJson(const eng::Scene* scene, double seconds);

// Writes the dump, creating missing folders; false (and a log line) on failure.
bool writeSceneDump(const eng::Scene* scene, double seconds, const std::string& file);

}  // namespace automation
