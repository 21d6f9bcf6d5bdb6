#pragma once
// The pulsing video button of the play areas, which asks the host for a video
// advertisement (no reward).

#include "engine/base/geometry.h"
#include "engine/scene/menu.h"

namespace eng {
class Node;
}

// "video_ads_button.png" in both states with tag 1, scaled by `scale` and then
// pulsing forever to 0.9 and back to 1.0 (absolute, 0.8 s each), alone in a
// menu at `at` (layer units) added to `layer` with z 100. `button` receives
// the item; the menu is returned.
eng::Menu* addVideoAdsButton(eng::Node* layer, eng::MenuItemImage::Callback callback, float scale,
                             eng::Vec2 at, eng::MenuItemImage*& button);

// The button's touch: "click.mp3", then the host's video. The screen adds its
// own touch guard.
void playVideoAd();
