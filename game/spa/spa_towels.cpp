// The towels: every drop the towel passes over shrinks away.

#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr float kDropShrinkSeconds = 0.5f;
constexpr eng::Vec2 kDone{665.53717f, -2000};

}  // namespace

void moveTowel(S& scene, const SpaToolRow& tool) {
    eng::Sprite* sprite = scene.*tool.tool;
    startLoopOnce(scene, "towel_playing.mp3", OtherSounds::Stop);
    for (int i = 1; i <= 10; ++i) {
        if (overlaps(sprite, scene.water_drops[i])) {
            scene.closed_eyes->setVisible(true);
            scaleOnce(scene.water_drops[i], 0.f, kDropShrinkSeconds);
        }
    }
    if (!waterDropsAt(scene, 1, 10, 0.f)) return;
    sprite->setPosition(scene.at(kDone));
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}
