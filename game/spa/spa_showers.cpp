// The showers: drops appear where the spray passes, and each move over the
// face washes the step's layer down, until it is gone.

#include "engine/actions/scale_to.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/scene/particle_system.h"
#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr int kLower = 2;
// An opacity of 52 goes to 50 and stays there; the next move makes it 48, which is under the limit
// and becomes 0.
constexpr int kNearlyClear = 50;  // below this the layer is cleared
constexpr float kDropGrowSeconds = 0.2f;
constexpr eng::Vec2 kMarkerDone{414.948761f, 512};

// Parks the tool, its spray and its marker, and sets the done states before the hand-over runs.
void endShowerStep(S& scene, const SpaToolRow& tool) {
    eng::logf("water... drop....");
    eng::Sprite* sprite = scene.*tool.tool;
    sprite->setPosition(scene.at(spa_layout::kToolWait));
    if (eng::ParticleSystem* spray = scene.*tool.spray) {
        spray->setPosition(scene.at(spa_layout::kToolWait));
    }
    (scene.*tool.marker)->setPosition(scene.at(kMarkerDone));
    // Matches neither kOffered nor kTaken, the two values this step's row lists.
    scene.*spaStep(tool.step).state = S::kShowerDone;
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}

}  // namespace

void moveShower(S& scene, const SpaToolRow& tool) {
    eng::Sprite* sprite = scene.*tool.tool;
    eng::Sprite* marker = scene.*tool.marker;
    eng::Sprite* layer = scene.*tool.target;
    // Both overlap tests below use the marker, so it has to reach the tool's place first.
    marker->setPosition(sprite->getPosition());
    if (eng::ParticleSystem* spray = scene.*tool.spray) {
        spray->setPosition(sprite->getPosition() + spa_tools::kSprayBeside);
    }
    // The water runs from the first move, wherever the shower is.
    startLoopOnce(scene, "shower.mp3", OtherSounds::Stop);

    for (int i = 1; i <= 10; ++i) {
        if (overlaps(marker, scene.water_drops[i])) {
            scene.water_drops[i]->runAction(
                eng::ScaleTo::create(kDropGrowSeconds, scene.dropScale()));
        }
    }
    if (overlaps(marker, layer)) {
        scene.closed_eyes->setVisible(true);
        if (layer->getOpacity() != 0) {
            eng::logf("intersects....");
            int opacity = layer->getOpacity() - kLower;
            if (opacity < kNearlyClear) {
                eng::logf("opacity decres....");
                opacity = 0;
                // The end test wants all ten drops at exactly 1, so those the spray missed are set
                // there too, and the step can end within this same move.
                for (int i = 1; i <= 10; ++i)
                    scene.water_drops[i]->setScale(1.f);
                // Silences the water ahead of the hand-over, whose cheer sound would otherwise be
                // cut off with it.
                eng::AudioEngine::getInstance()->stopAllEffects();
                // The first shower's lather stays visible at opacity 0, as its row leaves this
                // flag unset.
                if (tool.hides_target) layer->setVisible(false);
            }
            layer->setOpacity(uint8_t(opacity));
        }
    }
    if (waterDropsAt(scene, 1, 10, 1.f) && layer->getOpacity() == 0) endShowerStep(scene, tool);
}
