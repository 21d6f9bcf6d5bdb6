/*
 * Names what is on show and formats the time tallied for it. shownScreen starts from the running
 * scene's class name and puts the children of the scene's first child to isOpenOverlay; the first
 * open one has its class name added, and the search stops there.
 */
#include "platform/automation/screen_census.h"

#include <cstdio>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "game/front/LanguageSelection.h"
#include "game/level/Rate_Us_Popup_screen.h"
#include "game/settings/Baby_setting_panel.h"
#include "game/settings/Setting_Playarea.h"
#include "platform/sdl_shared/scene_names.h"

namespace automation {

namespace {

// Closed overlays are not removed: they, or their parts, are parked far off
// the screen.
bool inSight(const eng::Node* node) {
    // The limits are exclusive and apply to the position within the parent: a visible node at x =
    // 1600 already counts as parked.
    const eng::Vec2 p = node->getPosition();
    return node->isVisible() && p.x > -800 && p.x < 1600 && p.y > -800 && p.y < 1600;
}

}  // namespace

// A null node fails all the casts and gives false.
bool isOpenOverlay(const eng::Node* node) {
    if (auto* panel = dynamic_cast<const class Setting_Playarea*>(node)) return panel->panel_open;
    if (auto* panel = dynamic_cast<const Baby_setting_panel*>(node)) return panel->panel_open;
    // The popup parks its parts, the language overlay itself.
    if (auto* popup = dynamic_cast<const Rate_Us_Popup_screen*>(node)) {
        return inSight(popup) && popup->popup_board && inSight(popup->popup_board);
    }
    return dynamic_cast<const LanguageSelection*>(node) && inSight(node);
}

std::string shownScreen() {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::string name = sdl_shared::sceneClassName(scene);
    if (!scene || scene->getChildren().empty()) return name;
    for (const eng::Node* child : scene->getChildren().front()->getChildren()) {
        if (isOpenOverlay(child)) return name + " + " + sdl_shared::className(child);
    }
    return name;
}

std::string ScreenTally::text() const {
    std::string out;
    for (const auto& [screen, seconds] : seconds_) {
        char minutes[32];
        // Rounded to a tenth of a minute: 90 s gives "1.5 min", and 2 s gives "0.0 min".
        std::snprintf(minutes, sizeof minutes, " %.1f min", seconds / 60);
        if (!out.empty()) out += ", ";
        out += (screen.empty() ? std::string("(none)") : screen) + minutes;
    }
    return out;
}

}  // namespace automation
