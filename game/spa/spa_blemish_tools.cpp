// The blemish tools: the blackhead strip sticks on the nose and comes off
// with the blackheads 3 s later; the pimple remover shrinks one pimple per
// move; the tweezers pinch and pluck the stray eyebrow hairs.

#include <array>

#include "engine/actions/action_manager.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/scene/particle_system.h"
#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr float kStripStaysSeconds = 3.0f;
constexpr eng::Vec2 kBlackheadsGone{2000, 2000};  // unscaled
constexpr float kPimpleShrinkSeconds = 1.0f;
constexpr float kPinchPause = 0.3f;
constexpr float kPinchFrameSeconds = 0.5f;
constexpr int kPinchTag = 24;

bool isPinching(eng::Node* tweezers) {
    for (const eng::Action* action :
         eng::Director::getInstance()->getActionManager()->actionsOf(tweezers)) {
        if (action->getTag() == kPinchTag) return true;
    }
    return false;
}

// Tested in this order.
constexpr std::array<SpaSprite, 4> kStrayHairs{&S::brow_hair_left_1, &S::brow_hair_left_3,
                                               &S::brow_hair_right_3, &S::brow_hair_right_1};

void stopSounds() {
    eng::AudioEngine::getInstance()->stopAllEffects();
}

// Out of sight, where it waited before its button was tapped.
void putAway(S& scene, eng::Node* node) {
    node->setPosition(scene.at(spa_layout::kToolWait));
}

}  // namespace

void moveBlackheadStrip(S& scene, const SpaToolRow& tool) {
    eng::Sprite* strip = scene.*tool.tool;
    eng::Sprite* blackheads = scene.*tool.target;
    if (!overlaps(strip, blackheads)) return;
    // It lets go of the finger and lies on the nose; sticking again while
    // the blackheads are coming off does not put their time back.
    scene.*tool.held = S::kIdle;
    strip->setPosition(blackheads->getPosition());
    scene.scheduleOnce(&S::Blackheads_Remove, kStripStaysSeconds);
}

void finishBlackheadStep(S& scene) {
    scene.blackheads->setPosition(kBlackheadsGone);
    putAway(scene, scene.blackhead_tool);
    scene.blackhead_held = S::kDone;
    scene.handOver(SpaStep::Blackhead);
}

void movePimpleRemover(S& scene, const SpaToolRow& tool) {
    eng::Sprite* remover = scene.*tool.tool;
    eng::Sprite* marker = scene.*tool.marker;
    marker->setPosition(remover->getPosition() + tool.marker_offset);
    // One pimple per move; a removed one still has its point and is found
    // again while the marker covers it.
    for (int i = 1; i <= 6; ++i) {
        if (!overlaps(marker, scene.pimples[i])) continue;
        scene.closed_eyes->setVisible(true);
        stopSounds();
        scaleOnce(scene.pimples[i], 0.f, kPimpleShrinkSeconds);
        break;
    }
    for (int i = 1; i <= 6; ++i) {
        if (!hasScale(scene.pimples[i], 0.f)) return;
    }
    putAway(scene, marker);
    putAway(scene, remover);
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}

void moveTweezers(S& scene, const SpaToolRow& tool) {
    eng::Sprite* tweezers = scene.*tool.tool;
    eng::Sprite* marker = scene.*tool.marker;
    marker->setPosition(tweezers->getPosition() + tool.marker_offset);
    // One pinching loop at a time: a loop per move event would pile up
    // thousands of animations fighting over the texture during a long wiggle.
    if (!isPinching(tweezers)) {
        eng::Action* pinch = eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(kPinchPause),
                                  eng::Animate::create({"Twizzer_use 2.png", "Twizzer_use 1.png",
                                                        "Twizzer_use 2.png", "Twizzer_use 1.png"},
                                                       kPinchFrameSeconds)));
        pinch->setTag(kPinchTag);
        tweezers->runAction(pinch);
    }

    for (SpaSprite field : kStrayHairs) {
        eng::Sprite* hair = scene.*field;
        if (!overlaps(marker, hair)) continue;
        scene.closed_eyes->setVisible(true);
        stopSounds();
        hair->setScale(0.f);
        scene.eyebrow_particle = scene.addBurst("eyebrow.plist", marker->getPosition());
    }
    for (SpaSprite field : kStrayHairs) {
        if (!hasScale(scene.*field, 0.f)) return;
    }
    putAway(scene, marker);
    putAway(scene, tweezers);
    tweezers->stopAllActions();
    scene.*tool.held = S::kDone;
    scene.handOver(tool.step);
}
