#include "game/spa/spa_screen_playarea.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "game/level/level_screen.h"
#include "game/settings/Setting_Playarea.h"
#include "game/settings/settings_panel_parts.h"
#include "game/spa/spa_layout_table.h"
#include "game/spa/spa_step_table.h"
#include "game/spa/spa_tool_table.h"

namespace {

constexpr float kFlySeconds = 1.0f;
constexpr float kPulseHalf = 0.5f;
constexpr eng::Vec2 kParked{150, -1000};  // unscaled, below the strip
constexpr float kScrollDelay = 0.5f;
constexpr float kScrollSeconds = 1.0f;
constexpr float kMarkerBackSeconds = 1.0f;
constexpr float kSprayFlingSeconds = 0.1f;
constexpr eng::Vec2 kSprayFling{500000, 50};  // unscaled
constexpr float kSteamBackSeconds = 1.0f;
constexpr eng::Vec2 kSteamFling{-400000, 40};     // unscaled
constexpr eng::Vec2 kCheerAt{0.5f, 450.f / 768};  // of the visible width, and height

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

eng::ActionInterval* eased(eng::ActionInterval* action) {
    return eng::EaseBackInOut::create(action);
}

}  // namespace

bool spa_screen_playarea::init() {
    if (!Layer::init()) return false;
    // A touch guard of the previous scene may still hold input off.
    switchInputOn();
    enableBackKey();
    reenable_delay = 1.0f;
    setAnchorPoint({0.5f, 1.f});
    readVisibleSize();

    addFaceAndTools();
    TOOL_PANEL(1.0f);
    addSettingsPanel();
    const SpaStepRow& soap = spaStep(SpaStep::Soap);
    startPulse(this->*soap.slots[0].pulse, soap.pulse_low, soap.pulse_high);
    startViewScale();
    registerListeners();
    return true;
}

void spa_screen_playarea::addFaceAndTools() {
    for (const SpaNodeRow& row : spa_layout::kNodes) {
        const eng::Vec2 place = at(row.at) + row.shift;
        switch (row.kind) {
            case SpaNodeKind::Pimples:
                addPimples();
                break;
            case SpaNodeKind::WaterDrops:
                addWaterDrops();
                break;
            case SpaNodeKind::Particle: {
                // A definition that fails to load leaves the scene without it.
                eng::ParticleSystem* particles = eng::ParticleSystem::create(row.file);
                this->*row.particle = particles;
                if (!particles) break;
                particles->setPosition(place);
                particles->setScale(row.scale * x_factor, row.scale * y_factor);
                addChild(particles, row.z);
                break;
            }
            case SpaNodeKind::Sprite: {
                eng::Sprite* sprite = eng::Sprite::create(row.file);
                sprite->setPosition(place);
                sprite->setScale(row.scale * x_factor, row.scale * y_factor);
                switch (row.start) {
                    case SpaNodeStart::Shown:
                        break;
                    case SpaNodeStart::Hidden:
                        sprite->setVisible(false);
                        break;
                    case SpaNodeStart::Transparent:
                        sprite->setOpacity(0);
                        break;
                    case SpaNodeStart::Turned:
                        sprite->setRotation(180);
                        break;
                    case SpaNodeStart::HeldLow:
                        sprite->setAnchorPoint({0.5f, 0.8f});
                        break;
                }
                addChild(sprite, row.z);
                this->*row.sprite = sprite;
                break;
            }
        }
    }
}

void spa_screen_playarea::addPimples() {
    // All of them go in before any is put on the face.
    for (int i = 1; i <= 6; ++i) {
        pimples[i] =
            makeSprite("Pimple-Dots'.png", spa_layout::kPimpleWait.x, spa_layout::kPimpleWait.y);
        addChild(pimples[i], 0);
    }
    for (int i = 1; i <= 6; ++i)
        pimples[i]->setPosition(at(spa_layout::kPimples[i]));
}

void spa_screen_playarea::addWaterDrops() {
    for (int i = 1; i <= 10; ++i) {
        const eng::Vec2 p = spa_layout::kWaterDrops[i];
        water_drops[i] = makeSprite("Water_Drop.png", p.x, p.y);
        water_drops[i]->setScale(0.f);
        addChild(water_drops[i], 0);
    }
}

void spa_screen_playarea::TOOL_PANEL(float /*dt*/) {
    tool_strip =
        eng::LayerColor::create(eng::Color4B{0, 0, 0, 0}, 5 * x_factor, visible_size.height / 200);
    tool_strip->setPosition(spa_layout::kStripAt);
    addChild(tool_strip, spa_layout::kStripZ);
    for (const SpaStripRow& row : spa_layout::kStrip) {
        eng::Sprite* button = eng::Sprite::create(row.file);
        button->setPosition(stripPlace(row.sprite));
        button->setScale(x_factor, y_factor);
        tool_strip->addChild(button, 0);
        this->*row.sprite = button;
    }
}

eng::Vec2 spa_screen_playarea::stripPlace(eng::Sprite* spa_screen_playarea::*button) const {
    for (const SpaStripRow& row : spa_layout::kStrip) {
        if (row.sprite != button) continue;
        if (row.past_screen) return {visible_size.width + row.at.x, y_factor * row.at.y};
        return at(row.at);
    }
    return {};
}

void spa_screen_playarea::addSettingsPanel() {
    ::Setting_Playarea = Setting_Playarea::create();
    if (::Setting_Playarea) addChild(::Setting_Playarea, spa_layout::kSettingsZ);
}

// As if the panel's toggle had been touched: its buttons slide out.
void spa_screen_playarea::openSettingsPanel() {
    if (::Setting_Playarea) {
        ::Setting_Playarea->panel_clicked(::Setting_Playarea->panel_items[kSettingsToggle]);
    }
}

void spa_screen_playarea::registerListeners() {
    registerTouchListener();
    enableBackKey();
}

void spa_screen_playarea::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (!pressedBack(key)) return;
    eng::Director::getInstance()->replaceSceneWith<level_screen>();
}

// --- steps

void spa_screen_playarea::startPulse(eng::Sprite* sprite, float low, float high) {
    sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kPulseHalf, low), eng::ScaleTo::create(kPulseHalf, high))));
}

void spa_screen_playarea::offerStep(SpaStep step) {
    const SpaStepRow& row = spaStep(step);
    this->*row.state = row.slots[0].offered;
    startPulse(this->*row.slots[0].pulse, row.pulse_low, row.pulse_high);
}

void spa_screen_playarea::offerSecondSlice() {
    const SpaStepRow& row = spaStep(SpaStep::Cucumber);
    this->*row.state = row.slots[1].offered;
    startPulse(this->*row.slots[1].pulse, row.pulse_low, row.pulse_high);
}

void spa_screen_playarea::takeTools(eng::Vec2 stripPoint) {
    for (const SpaStepRow& row : spa_steps::kRows) {
        for (int slot = 0; slot < int(row.slots.size()); ++slot) {
            const SpaSlot& s = row.slots[slot];
            if (!s.tool || this->*row.state != s.offered) continue;
            if (row.tap && !(this->*row.tap)->boundingBox().containsPoint(stripPoint)) continue;
            take(row, slot);
        }
    }
}

void spa_screen_playarea::take(const SpaStepRow& row, int slot) {
    const SpaSlot& s = row.slots[slot];
    this->*row.state = s.taken;
    eng::Sprite* tool = this->*s.tool;
    const eng::Vec2 waited = tool->getPosition();
    tool->runAction(eased(eng::MoveTo::create(kFlySeconds, at(row.rest))));
    if (row.marker) {
        (this->*row.marker)->runAction(eased(eng::MoveTo::create(kFlySeconds, waited)));
    }
    if (row.particle && this->*row.particle) {
        (this->*row.particle)
            ->runAction(eased(eng::MoveTo::create(kFlySeconds, waited + row.particle_offset)));
    }
    eng::Sprite* pulse = this->*s.pulse;
    switch (row.strip) {
        case SpaStripReaction::ParkPulseAndStopTap:
            (this->*row.tap)->stopAllActions();
            [[fallthrough]];
        case SpaStripReaction::ParkPulse:
            pulse->setPosition(kParked);
            pulse->stopAllActions();
            break;
        case SpaStripReaction::HidePulse:
            pulse->setVisible(false);
            pulse->stopAllActions();
            break;
        case SpaStripReaction::StopPulse:
            pulse->stopAllActions();
            break;
    }
}

void spa_screen_playarea::handOver(SpaStep step) {
    const SpaStepRow& row = spaStep(step);
    if (row.cheer_sound) {
        audio()->stopAllEffects();
        audio()->playEffect(row.cheer_sound, false, 1.f, 0.f, 1.f);
    }
    if (row.opens_eyes) closed_eyes->setVisible(false);
    loop_sound_guard = kLoopMayStart;
    if (row.cheer) complition_particle();
    switch (row.guard) {
        case SpaGuard::None:
            break;
        case SpaGuard::Reenable:
            touchGuard(reenable_delay, row.restart_guard);
            break;
        case SpaGuard::Short:
            touchGuard(kSpaShortGuard, row.restart_guard);
            break;
    }
    if (row.next == SpaStep::Finished) {
        openSettingsPanel();
    } else {
        offerStep(row.next);
    }
    if (row.scroll) scrollStrip();
}

void spa_screen_playarea::touchGuard(float seconds, bool restart) {
    inputDispatcher()->setEnabled(false);
    if (restart) unschedule(&spa_screen_playarea::settouchenable_true);
    scheduleOnce(&spa_screen_playarea::settouchenable_true, seconds);
}

void spa_screen_playarea::settouchenable_true(float /*dt*/) {
    inputDispatcher()->setEnabled(true);
}

void spa_screen_playarea::scrollStrip() {
    tool_strip->runAction(eng::Sequence::create(
        eng::DelayTime::create(kScrollDelay),
        eased(eng::MoveBy::create(kScrollSeconds, {-spa_layout::kGroupWidth, 0}))));
}

void spa_screen_playarea::complition_particle() {
    audio()->playEffect("Particle_sound.mp3", false, 1.f, 0.f, 1.f);
    completion_particle = addBurst("attrection_star.plist", {visible_size.width * kCheerAt.x,
                                                             visible_size.height * kCheerAt.y});
}

eng::ParticleSystem* spa_screen_playarea::addBurst(const char* file, eng::Vec2 position) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create(file);
    if (!burst) return nullptr;
    burst->setPosition(position);
    burst->setScale(x_factor, y_factor);
    addChild(burst, 0);
    bursts_.push_back(burst);
    schedule(&spa_screen_playarea::dropFinishedBursts);
    return burst;
}

void spa_screen_playarea::dropFinishedBursts(float /*dt*/) {
    auto finished = [this](eng::ParticleSystem* burst) {
        if (!burst->isFinished()) return false;
        if (burst == eyebrow_particle) eyebrow_particle = nullptr;
        if (burst == completion_particle) completion_particle = nullptr;
        burst->removeFromParent();
        return true;
    };
    std::erase_if(bursts_, finished);
    if (bursts_.empty()) unschedule(&spa_screen_playarea::dropFinishedBursts);
}

void spa_screen_playarea::Blackheads_Remove(float /*dt*/) {
    finishBlackheadStep(*this);
}

void spa_screen_playarea::cucumber_finish(float /*dt*/) {
    finishCucumberStep(*this);
}

// --- touches

bool spa_screen_playarea::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 p = withBannerOffset(touchLocation(touch));
    for (const SpaToolRow& row : spa_tools::kRows) {
        eng::Sprite* tool = this->*row.tool;
        if (!tool->boundingBox().containsPoint(p)) continue;
        this->*row.held = kHeld;
        if (row.spray && this->*row.spray) {
            (this->*row.spray)->setPosition(tool->getPosition() + spa_tools::kSprayBeside);
        }
    }
    takeTools(tool_strip->convertToNodeSpace(p));
    logShowerState();
    return true;
}

void spa_screen_playarea::onTouchesMoved(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 p = touchLocation(touch);
    for (size_t i = 0; i < spa_tools::kRows.size(); ++i) {
        const SpaToolRow& row = spa_tools::kRows[i];
        if (this->*row.held == kHeld) {
            (this->*row.tool)->setPosition(p);
            row.move(*this, row);
        }
        if (i == spa_tools::kLastSlice) cucumberEndTest(*this);
    }
    logShowerState();
}

void spa_screen_playarea::onTouchesEnded(eng::Touch* touch, eng::Event* /*event*/) {
    const eng::Vec2 location = touchLocation(touch);
    for (const SpaToolRow& row : spa_tools::kRows) {
        if (this->*row.held == kHeld) release(row);
    }
    logShowerState();
    eng::logf("x= %f  y = %f", location.x, location.y);
}

void spa_screen_playarea::release(const SpaToolRow& row) {
    this->*row.held = kIdle;
    loop_sound_guard = kLoopMayStart;
    audio()->stopAllEffects();
    audio()->playEffect("ohono.mp3", false, 1.f, 0.f, 1.f);

    eng::Sprite* tool = this->*row.tool;
    const eng::Vec2 released = tool->getPosition();
    // The pinching would otherwise go on while the tweezers fly back.
    if (row.companion == SpaReleaseCompanion::StopAndFlyMarker) tool->stopAllActions();
    tool->runAction(eased(eng::MoveTo::create(row.back_seconds, at(row.back_to))));

    const SpaStepRow& step = spaStep(row.step);
    eng::ParticleSystem* particle = step.particle ? this->*step.particle : nullptr;
    switch (row.companion) {
        case SpaReleaseCompanion::None:
            break;
        case SpaReleaseCompanion::PlaceMarker:
            (this->*row.marker)->setPosition(released);
            break;
        case SpaReleaseCompanion::FlyMarker:
        case SpaReleaseCompanion::StopAndFlyMarker:
            (this->*row.marker)
                ->runAction(eased(eng::MoveTo::create(kMarkerBackSeconds, released)));
            break;
        case SpaReleaseCompanion::FlingSpray:
            if (particle) {
                particle->runAction(
                    eng::MoveTo::create(kSprayFlingSeconds, released + kSprayFling));
            }
            break;
        case SpaReleaseCompanion::FlingSteam:
            if (particle) {
                particle->runAction(
                    eased(eng::MoveTo::create(kSteamBackSeconds, released + kSteamFling)));
            }
            break;
        case SpaReleaseCompanion::ShowPlateSlice:
            (this->*row.plate_slice)->setVisible(true);
            break;
        case SpaReleaseCompanion::HidePlateSlice:
            (this->*row.plate_slice)->setVisible(false);
            break;
    }
    if (row.opens_eyes) closed_eyes->setVisible(false);
}

void spa_screen_playarea::logShowerState() const {
    eng::logf("Shower_Panel =%d", shower1_button_state);
    eng::logf("Shower_use =%d", shower1_held);
}
