/*
 * Turns a scene tree into JSON text and saves it to a file. sceneToJson writes the outer object
 * and hands the root to writeNode, which calls itself for the children, so the nesting of the
 * output mirrors the tree. Details that belong to one type of node are found by dynamic_cast;
 * other nodes get null there, so the set of keys is the same for each node. writeSceneDump adds
 * the folder and file handling.
 */
#include "platform/automation/scene_dump.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "platform/automation/json_writer.h"
#include "platform/sdl_shared/scene_names.h"

namespace automation {

namespace {

void writeRect(JsonWriter& json, const eng::Rect& r) {
    json.numbers({r.origin.x, r.origin.y, r.size.width, r.size.height});
}

// Null rather than false for a node of another type, so a reader can tell "has no such state" from
// "disabled".
void writeEnabled(JsonWriter& json, const eng::Node& node) {
    if (auto* item = dynamic_cast<const eng::MenuItemImage*>(&node)) {
        json.value(item->isEnabled());
    } else if (auto* menu = dynamic_cast<const eng::Menu*>(&node)) {
        json.value(menu->isEnabled());
    } else {
        json.null();
    }
}

void writeNode(JsonWriter& json, const eng::Node& node) {
    json.beginObject();
    json.key("type").value(node.typeName());

    json.key("image");
    if (const std::string image = node.imageFile(); !image.empty()) {
        json.value(image);
    } else {
        json.null();
    }

    json.key("text");
    if (auto* label = dynamic_cast<const eng::Label*>(&node)) {
        json.value(label->getString());
    } else {
        json.null();
    }

    json.key("tag").value(int64_t{node.getTag()});
    json.key("z").value(int64_t{node.getLocalZOrder()});
    json.key("order").value(static_cast<int64_t>(node.getOrderOfArrival()));
    json.key("position").numbers({node.getPositionX(), node.getPositionY()});
    json.key("anchor").numbers({node.getAnchorPoint().x, node.getAnchorPoint().y});
    json.key("scale").numbers({node.getScaleX(), node.getScaleY()});
    json.key("rotation").value(double{node.getRotation()});
    json.key("opacity").value(int64_t{node.getOpacity()});
    json.key("visible").value(node.isVisible());
    json.key("size").numbers({node.getContentSize().width, node.getContentSize().height});

    const eng::Rect box = node.boundingBox();
    json.key("box");
    writeRect(json, box);
    json.key("world_box");
    // The box is in the parent's coordinates, so the parent's transform takes it to the world; the
    // node's own would apply its position and scale a second time. A root has no parent, and its
    // box is written as it is.
    const eng::Node* parent = node.getParent();
    writeRect(json, parent ? parent->nodeToWorldTransform().applyToRect(box) : box);

    json.key("actions").value(static_cast<int64_t>(node.getNumberOfRunningActions()));
    json.key("enabled");
    writeEnabled(json, node);
    json.key("particles");
    if (auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        json.value(int64_t{particles->getParticleCount()});
    } else {
        json.null();
    }

    json.key("children").beginArray();
    for (const eng::Node* child : node.childrenInDrawOrder())
        writeNode(json, *child);
    json.endArray();
    json.endObject();
}

}  // namespace

// A null scene still gives a complete object: "scene" and "root" are null and the time is filled
// in.
std::string sceneToJson(const eng::Scene* scene, double seconds) {
    JsonWriter json;
    json.beginObject();
    json.key("scene");
    if (scene) {
        json.value(sdl_shared::sceneClassName(scene));
    } else {
        json.null();
    }
    json.key("time").value(seconds);
    json.key("root");
    if (scene) {
        writeNode(json, *scene);
    } else {
        json.null();
    }
    json.endObject();
    return json.text() + "\n";
}

bool writeSceneDump(const eng::Scene* scene, double seconds, const std::string& file) {
    std::error_code ec;
    const std::filesystem::path path(file);
    // A bare name such as "a.json" has no folder to make. With ec a failure here doesn't throw; if
    // the folder is still absent, opening the file fails and is reported below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << sceneToJson(scene, seconds);
    // Closing before the test pushes out buffered text, so a write that fails late is noticed as
    // well as a file that never opened.
    out.close();
    if (!out) {
        eng::logTagged(eng::LogLevel::Error, "desktop", "Cannot write the scene dump \"%s\"",
                       file.c_str());
        return false;
    }
    return true;
}

}  // namespace automation
