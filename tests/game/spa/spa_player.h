#pragma once
// Plays the spa treatment by touches only, as a child would: taps on the
// offered button, drags over the face, lifts. Each step's play stops right
// after the touch (or the wait) that ends the step, so a caller can look at
// the hand-over before settle() lifts the finger and waits out the guard and
// the scroll. Used by the spa tests and by bench/spa.cpp; no test framework.

#include <functional>
#include <utility>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/spa/spa_step_table.h"
#include "tests/game/support/input_switch.h"

namespace spa_tests {

using S = spa_screen_playarea;

// Over the middle of the face: every face layer lies under it.
inline constexpr eng::Vec2 kFaceSpot{384, 600};
// A towel held here touches no drop.
inline constexpr eng::Vec2 kDryRest{640, 520};
// The pimple remover's marker lies clear of every pimple from here.
inline constexpr eng::Vec2 kPimpleRest{630, 512};
inline constexpr eng::Vec2 kPimpleReach{40, -90};  // touch point from the pimple it works on
inline constexpr eng::Vec2 kTweezersReach{80, 0};  // touch point from the hair it works on
inline constexpr eng::Vec2 kNose{377.011047f, 533.963989f};
inline constexpr eng::Vec2 kLeftEye{279.171753f, 616.82782f};
inline constexpr eng::Vec2 kRightEye{474.850372f, 616.82782f};
// Below the face, above the strip: nothing there takes a touch.
inline constexpr eng::Vec2 kAnywhere{384, 300};
// Where the pimples and the water drops lie on the face, entries 1 to 6 and
// 1 to 10; written out here, not read from the scene's layout table, so a
// wrong entry there does not move the touches with it.
inline constexpr eng::Vec2 kPimplePoints[7] = {
    {},
    {253.214417f, 550.714722f},
    {296.14389f, 440.831116f},
    {496.814331f, 550.729431f},
    {436.912689f, 445.904907f},
    {392.984833f, 590.673706f},
    {407.960205f, 740.414612f},
};
inline constexpr eng::Vec2 kDropPoints[11] = {
    {},
    {318.107819f, 708.513f},
    {383.999573f, 705.517883f},
    {454.883179f, 714.503174f},
    {505.79953f, 504.847534f},
    {463.868408f, 436.958984f},
    {330.088135f, 409.004913f},
    {270.186523f, 464.913086f},
    {299.138977f, 532.801575f},
    {381.004486f, 530.804871f},
    {377.011047f, 626.647461f},
};
inline constexpr float kFlyIn = 1.05f;
// The longest guard (1.0 s) and the scroll (0.5 s + 1.0 s) are over.
inline constexpr float kSettle = 1.6f;

using testing_support::inputOn;

class SpaPlayer {
public:
    SpaPlayer(eng::Harness& harness, S* spa) : h_(harness), spa_(spa) {}

    eng::Harness& harness() { return h_; }
    S* spa() const { return spa_; }

    // --- touches
    static eng::Vec2 onScreen(const eng::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static eng::Vec2 centre(const eng::Node* node) {
        const eng::Rect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    }
    void tapOn(const eng::Node* node) { tapAt(centre(node)); }
    void tapAt(eng::Vec2 p) { h_.tap(p); }
    void press(eng::Vec2 p) {
        finger_ = p;
        down_ = true;
        h_.touchDown(p);
    }
    void press(const eng::Node* tool) { press(onScreen(tool)); }
    // One frame passes before each move, as on a phone.
    void moveFinger(eng::Vec2 p) {
        h_.frame();
        finger_ = p;
        h_.touchMove(p);
    }
    // Sweeps and wiggles stop early once this holds (the step has ended).
    void stopWhen(std::function<bool()> ended) { ended_ = std::move(ended); }
    bool ended() const { return ended_ && ended_(); }
    void sweep(eng::Vec2 to, int moves) {
        const eng::Vec2 from = finger_;
        for (int i = 1; i <= moves && !ended(); ++i)
            moveFinger(from + (to - from) * (float(i) / float(moves)));
    }
    // Small steps to either side of p.
    void wiggle(eng::Vec2 p, int moves) {
        for (int i = 0; i < moves && !ended(); ++i)
            moveFinger(p + eng::Vec2(i % 2 ? 1.f : -1.f, 0));
    }
    void lift() {
        if (down_) h_.touchUp(finger_);
        down_ = false;
    }
    bool fingerDown() const { return down_; }
    eng::Vec2 finger() const { return finger_; }
    // Frames until `done`, at most `seconds`.
    bool waitUntil(const std::function<bool()>& done, float seconds) {
        const double until = h_.time() + seconds;
        while (!done() && h_.time() < until)
            h_.frame();
        return done();
    }

    void takeTool(const eng::Node* button) {
        tapOn(button);
        h_.advance(kFlyIn);
    }
    // Lifts the finger and waits out the guard and the scroll.
    void settle() {
        stopWhen({});
        lift();
        h_.advance(kSettle);
    }

    // --- the steps
    // The button that offers the step and the tool it hands out (the
    // cucumber step has no button: any touch takes a slice).
    struct Offer {
        eng::Sprite* S::*button;
        eng::Sprite* S::*tool;
        int S::*held;
    };
    static Offer offerOf(SpaStep step) {
        switch (step) {
            case SpaStep::Soap:
                return {&S::soap_button_1, &S::soap_tool, &S::soap_held};
            case SpaStep::Shower1:
                return {&S::shower1_button, &S::shower1_tool, &S::shower1_held};
            case SpaStep::Towel1:
                return {&S::towel1_button, &S::towel1_tool, &S::towel1_held};
            case SpaStep::Blackhead:
                return {&S::blackhead_button, &S::blackhead_tool, &S::blackhead_held};
            case SpaStep::Pimple:
                return {&S::pimple_button, &S::pimple_tool, &S::pimple_held};
            case SpaStep::Tweezers:
                return {&S::tweezers_button, &S::tweezers_tool, &S::tweezers_held};
            case SpaStep::Mask1:
                return {&S::mask1_button_1, &S::mask1_tool, &S::mask1_held};
            case SpaStep::Shower2:
                return {&S::shower2_button, &S::shower2_tool, &S::shower2_held};
            case SpaStep::Towel2:
                return {&S::towel2_button, &S::towel2_tool, &S::towel2_held};
            case SpaStep::Mask2:
                return {&S::mask2_button_1, &S::mask2_tool, &S::mask2_held};
            case SpaStep::Shower3:
                return {&S::shower3_button, &S::shower3_tool, &S::shower3_held};
            case SpaStep::Towel3:
                return {&S::towel3_button, &S::towel3_tool, &S::towel3_held};
            case SpaStep::Cucumber:
                return {nullptr, &S::cucumber2_tool, &S::cucumber2_held};
            case SpaStep::Steamer:
                return {&S::steamer_button, &S::steamer_tool, &S::steamer_held};
            case SpaStep::Towel4:
                return {&S::towel4_button, &S::towel4_tool, &S::towel4_held};
            case SpaStep::Finished:
                break;
        }
        return {};
    }
    // Taps the step's button and waits out the fly-in.
    void takeFor(SpaStep step) {
        if (const Offer o = offerOf(step); o.button) takeTool(spa_->*o.button);
    }
    // Works with the step's tool (where it lies now) until the move or the
    // wait that ends the step, and says whether it has ended.
    bool workStep(SpaStep step) {
        const Offer o = offerOf(step);
        stopWhen([this, o] { return spa_->*o.held == S::kDone; });
        switch (step) {
            case SpaStep::Soap:
            case SpaStep::Mask1:
            case SpaStep::Mask2:
                press(spa_->*o.tool);
                wiggle(kFaceSpot, 120);
                break;
            case SpaStep::Shower1:
            case SpaStep::Shower2:
            case SpaStep::Shower3:
                press(spa_->*o.tool);
                wiggle(kFaceSpot, 103);
                break;
            case SpaStep::Towel1:
            case SpaStep::Towel2:
            case SpaStep::Towel3:
            case SpaStep::Towel4:
                press(spa_->*o.tool);
                dryDrops();
                wiggle(kDryRest, 40);
                break;
            case SpaStep::Blackhead:
                // Stuck on the nose, it lets go; the blackheads come off later.
                press(spa_->*o.tool);
                sweep(kNose, 10);
                lift();
                waitUntil([this] { return ended(); }, 3.1f);
                break;
            case SpaStep::Pimple:
                press(spa_->*o.tool);
                for (int i = 1; i <= 6; ++i)
                    sweep(kPimplePoints[i] + kPimpleReach, 6);
                sweep(kPimpleRest, 6);
                wiggle(kPimpleRest, 70);
                break;
            case SpaStep::Tweezers:
                press(spa_->*o.tool);
                for (SpaSprite hair : {&S::brow_hair_left_1, &S::brow_hair_left_3,
                                       &S::brow_hair_right_3, &S::brow_hair_right_1})
                    sweep(onScreen(spa_->*hair) + kTweezersReach, 6);
                break;
            case SpaStep::Cucumber:
                laySlice(&S::cucumber1_tool, kLeftEye);
                laySlice(&S::cucumber2_tool, kRightEye);
                waitUntil([this] { return spa_->cucumber2_held == 4; }, 3.1f);
                return spa_->cucumber2_held == 4;
            case SpaStep::Steamer:
                press(spa_->*o.tool);
                wiggle(onScreen(spa_->*o.tool), 150);
                break;
            case SpaStep::Finished:
                return false;
        }
        return ended();
    }
    bool playStep(SpaStep step) {
        takeFor(step);
        return workStep(step);
    }
    void dryDrops() {
        for (int i = 1; i <= 10; ++i)
            sweep(kDropPoints[i], 4);
        sweep(kDryRest, 4);
    }
    // Takes the slice on offer with a touch anywhere, unless it is out
    // already, and lays it on `eye`.
    void laySlice(eng::Sprite* S::*slice, eng::Vec2 eye) {
        if (spa_->cucumber_state == 1 || spa_->cucumber_state == 3) {
            tapAt(kAnywhere);
            h_.advance(kFlyIn);
        }
        press(spa_->*slice);
        sweep(eye, 10);
        lift();
    }

    // Plays and settles every step before `next`; false at the first step
    // that does not end.
    bool playUpTo(SpaStep next) {
        for (int s = 1; s < static_cast<int>(next); ++s) {
            if (!playStep(static_cast<SpaStep>(s))) return false;
            settle();
        }
        return true;
    }

private:
    eng::Harness& h_;
    S* spa_ = nullptr;
    eng::Vec2 finger_{};
    bool down_ = false;
    std::function<bool()> ended_;
};

}  // namespace spa_tests
