// The steamer: while it is dragged, drops of condensation appear on the
// face one after another; the step ends once the first six all show.

#include <array>

#include "engine/scene/particle_system.h"
#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr eng::Vec2 kSteamAbove{0, 30};     // unscaled, from the steamer
constexpr eng::Vec2 kSteamParked{0, -200};  // unscaled, under the parked steamer
constexpr float kDropGrowSeconds = 0.2f;
// Drops 1 to 6 appear after these delays.
constexpr std::array<float, 7> kDropDelays{0, 0.2f, 0.5f, 1.0f, 1.4f, 1.6f, 1.8f};

}  // namespace

void moveSteamer(S& scene, const SpaToolRow& tool) {
    eng::Sprite* steamer = scene.*tool.tool;
    eng::ParticleSystem* steam = scene.steam_particle;
    if (steam) steam->setPosition(steamer->getPosition() + kSteamAbove);
    startLoopOnce(scene, "steam_playing.mp3", OtherSounds::Keep);
    for (int i = 1; i <= 6; ++i)
        scaleOnce(scene.water_drops[i], scene.dropScale(), kDropGrowSeconds, kDropDelays[i]);
    if (!waterDropsAt(scene, 1, 6, 1.f)) return;
    steamer->setPosition(scene.at(spa_layout::kToolWait));
    if (steam) steam->setPosition(steamer->getPosition() + kSteamParked);
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}
