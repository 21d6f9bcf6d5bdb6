#include "game/playarea/bubble_field.h"

#include <cstdint>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/sprite.h"
#include "game/app/design_space.h"

namespace {

// A bubble that has not been popped yet.
constexpr uint8_t kFreshOpacity = 250;
constexpr eng::Vec2 kParked{2000, 2000};
constexpr float kPopFrameSeconds = 0.05f;
constexpr float kParkDelay = 0.1f;
constexpr float kParkSeconds = 0.1f;

}  // namespace

int BubbleField::nextTag() const {
    const int next = bubble_count_ + 1;
    if (next >= 1 && next < kBubbleTableSize && !bubbles_[next]) return next;
    for (int n = 1; n < kBubbleTableSize; ++n) {
        if (!bubbles_[n]) return n;
    }
    return 0;
}

void BubbleField::spawn(std::span<const BubbleLane> lanes) {
    const int n = nextTag();
    // Every entry holds a live bubble (far beyond what 10 s of rising allows).
    if (n == 0 || lanes.empty()) return;
    bubble_count_ = n;
    const BubbleLane& lane = lanes[eng::arc4random() % lanes.size()];

    const DesignFactors f = designFactors();
    eng::Sprite* bubble = eng::Sprite::create("bubble.png");
    bubbles_[n] = bubble;
    bubble->setPosition(lane.start);
    bubble->setScale(f.x_factor, f.y_factor);
    bubble->setTag(n);
    bubble->setAnchorPoint({0.5f, 0.5f});
    bubble->setOpacity(kFreshOpacity);
    layer_->addChild(bubble);
    live_.push_back(n);

    // At the end of its rise the bubble is above the top edge: it goes.
    bubble->runAction(
        eng::Sequence::create(eng::MoveTo::create(kRiseSeconds, layer_->getPosition() + lane.rise),
                              eng::CallFunc::create([this, n, bubble] { remove(n, bubble); })));
    bubble->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(lane.pulseSeconds, lane.pulseScale),
                              eng::ScaleTo::create(lane.pulseSeconds, 1.0f))));
}

void BubbleField::popAt(eng::Vec2 point) {
    // Nothing here removes a bubble at once: parked ones go a moment later.
    for (size_t i = live_.size(); i-- > 0;) {
        const int n = live_[i];
        // The entry, not a lookup by tag: another child of the layer may
        // carry the same number (the wardrobe's video button has tag 1).
        eng::Sprite* bubble = bubbles_[n];
        if (!bubble || bubble->getParent() != layer_) continue;
        if (!bubble->boundingBox().containsPoint(point)) continue;
        eng::AudioEngine::getInstance()->playEffect("Bubble_pop.mp3");
        touched_bubble_ = n;
        if (bubble->getOpacity() != kFreshOpacity) continue;
        eng::logf("bubble fuitu");
        bubble->runAction(eng::Animate::create({"bubble1.png", "bubble2.png"}, kPopFrameSeconds));
        bubble->runAction(eng::Sequence::create(
            eng::DelayTime::create(kParkDelay), eng::MoveTo::create(kParkSeconds, kParked),
            eng::CallFunc::create([this, n, bubble] { remove(n, bubble); })));
    }
}

void BubbleField::remove(int tag, eng::Sprite* bubble) {
    if (bubbles_[tag] == bubble) {
        bubbles_[tag] = nullptr;
        std::erase(live_, tag);
    }
    // Last: this ends the bubble's actions, the one running this call included.
    bubble->removeFromParent();
}
