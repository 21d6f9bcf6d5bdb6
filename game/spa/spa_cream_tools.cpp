// Soap and the two face masks: each move over the face raises the step's
// layer a little, until it is opaque.

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr int kRaise = 2;
constexpr int kNearlyOpaque = 239;  // above this the layer is made opaque
constexpr uint8_t kOpaque = 255;
constexpr eng::Vec2 kDone{154.376724f, -2000};

void endCreamStep(S& scene, const SpaToolRow& tool) {
    eng::Sprite* sprite = scene.*tool.tool;
    sprite->setPosition(scene.at(kDone));
    (scene.*tool.marker)->setPosition(sprite->getPosition());
    // The button sprite that left the strip with the tool comes back.
    const SpaSprite second = spaStep(tool.step).slots[0].pulse;
    (scene.*second)->setPosition(scene.stripPlace(second));
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}

}  // namespace

void moveCream(S& scene, const SpaToolRow& tool) {
    eng::Sprite* marker = scene.*tool.marker;
    eng::Sprite* layer = scene.*tool.target;
    marker->setPosition((scene.*tool.tool)->getPosition());
    if (!overlaps(marker, layer)) return;

    scene.closed_eyes->setVisible(true);
    startLoopOnce(scene, "Cream_playing.mp3", OtherSounds::Keep);
    if (layer->getOpacity() != kOpaque) {
        eng::logf("intersects....");
        int opacity = layer->getOpacity() + kRaise;
        if (opacity > kNearlyOpaque) {
            eng::logf("opacity increase....");
            opacity = kOpaque;
            eng::AudioEngine::getInstance()->stopAllEffects();
        }
        layer->setOpacity(uint8_t(opacity));
    }
    if (layer->getOpacity() == kOpaque) endCreamStep(scene, tool);
}
