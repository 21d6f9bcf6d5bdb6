/*
 * Plays a list of textures on a sprite by turning progress from 0 to 1 into a frame index.
 * create() loads the frames and derives the duration from them, startWithTarget() looks up the
 * sprite, and update() swaps the image when the index changes. Clones share the textures, but each
 * holds its own references.
 */
#include "engine/actions/animate.h"

#include <algorithm>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"

namespace eng {

Animate* Animate::create(const std::vector<std::string>& files, float delayPerFrame) {
    auto* animate = createObject<Animate>();
    if (!animate) return nullptr;
    animate->files_ = files;
    animate->delay_ = delayPerFrame;
    TextureCache* cache = Director::getInstance()->getTextureCache();
    for (const std::string& file : files) {
        // The cache has already logged a file it cannot read; the others play on.
        Texture* frame = cache ? cache->addImage(file) : nullptr;
        if (!frame) continue;
        frame->retain();
        animate->frames_.push_back(frame);
    }
    // Only the frames that loaded count: three files at 0.1 s with one missing give 0.2 s.
    animate->initWithDuration(delayPerFrame * float(animate->frames_.size()));
    return animate;
}

Animate::~Animate() {
    for (Texture* frame : frames_)
        frame->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // -1 matches no index, so the first update after each start sets a frame.
    shown_ = -1;
}

void Animate::update(float t) {
    if (!target_ || !sprite_ || frames_.empty()) return;
    // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is clamped to 3.
    const int count = int(frames_.size());
    // Frame i shows from i * delay on; the last one stays once it is reached.
    const int index = std::clamp(int(t * float(count)), 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setDisplayFrame(frames_[size_t(index)]);
}

Action* Animate::clone() const {
    auto* copy = createObject<Animate>();
    if (!copy) return nullptr;
    copy->files_ = files_;
    copy->delay_ = delay_;
    copy->frames_ = frames_;
    // The copy's destructor releases every frame, so it needs its own reference to each.
    for (Texture* frame : frames_)
        frame->retain();
    copy->initWithDuration(duration_);
    return copy;
}

}  // namespace eng
