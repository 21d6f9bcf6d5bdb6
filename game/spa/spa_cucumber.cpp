// The cucumber step: each slice sticks only on its own eye; once both lie
// there, the character rests for 3 s before the slices come off.

#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_tool_moves.h"
#include "game/spa/spa_tool_parts.h"
#include "game/spa/spa_tool_table.h"

namespace {

using S = spa_screen_playarea;

constexpr float kRestSeconds = 3.0f;
constexpr eng::Vec2 kSlicesGone{2000, 2000};  // unscaled
constexpr int kSliceOver = 4;                 // the second slice's state once the step is over

bool isFirstSlice(const SpaToolRow& tool) {
    return spaStep(tool.step).slots[0].tool == tool.tool;
}

}  // namespace

void moveCucumberSlice(S& scene, const SpaToolRow& tool) {
    eng::Sprite* slice = scene.*tool.tool;
    eng::Sprite* eye = scene.*tool.target;
    if (!overlaps(slice, eye)) return;
    scene.*tool.held = S::kDone;
    eye->setVisible(true);
    slice->stopAllActions();
    slice->setPosition(scene.at(spa_layout::kToolWait));
    if (isFirstSlice(tool)) scene.offerSecondSlice();
}

void cucumberEndTest(S& scene) {
    if (scene.cucumber1_held == S::kDone && scene.cucumber2_held == S::kDone) {
        // Asking again while the rest runs keeps its end where it was.
        scene.scheduleOnce(&S::cucumber_finish, kRestSeconds);
    }
}

void finishCucumberStep(S& scene) {
    scene.eye_cucumber_left->setPosition(kSlicesGone);
    scene.eye_cucumber_right->setPosition(kSlicesGone);
    scene.cucumber2_held = kSliceOver;
    scene.handOver(SpaStep::Cucumber);
}
