#pragma once
// Small pieces the spa tools' move handlers share.

#include "engine/scene/node.h"
#include "game/spa/spa_screen_playarea.h"

// Boxes that touch along an edge overlap too.
inline bool overlaps(const eng::Node* a, const eng::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

// A drop, pimple or hair counts as shown or gone only once its scale has
// arrived exactly: one still growing or shrinking does not count.
inline bool hasScale(const eng::Node* node, float scale) {
    return node->getScaleX() == scale && node->getScaleY() == scale;
}
bool waterDropsAt(const spa_screen_playarea& scene, int first, int last, float scale);

// Scales `node` to `scale` over `seconds`, after `delay`, unless it is on its
// way already or there. Starting afresh on every move would never let it
// arrive while the tool keeps moving: the newest start always decides, and
// each one begins where the last had got to.
void scaleOnce(eng::Node* node, float scale, float seconds, float delay = 0.f);

// Starts the tool's looping sound once per drag. Some tools silence every
// other effect first.
enum class OtherSounds { Keep, Stop };
void startLoopOnce(spa_screen_playarea& scene, const char* file, OtherSounds others);
