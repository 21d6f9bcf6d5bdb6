#pragma once
// The video button, which asks the host for a video advertisement (no
// reward): the play areas' pulsing menu button, and the touch that every
// screen's video button shares.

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

// The same button on a play area, which keeps it in its `video_button` and
// `video_menu` and answers its touch in `VideoADS_clicked`.
template <class Scene>
void addVideoButton(Scene* scene, float scale, eng::Vec2 at) {
    scene->video_menu = addVideoAdsButton(
        scene, [scene](eng::Ref* sender) { scene->VideoADS_clicked(sender); }, scale, at,
        scene->video_button);
}

// A video button's touch: "click.mp3", then the host's video. The screen adds
// its own touch guard.
void playVideoAd();
