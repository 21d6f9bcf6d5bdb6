#pragma once
// A toddler at the game: taps on what it sees and anywhere else, hammering on
// one spot, drags and scribbles, long holds, two fingers at once, the back key, the phone put
// away and taken up again, and rewards arriving from the host on the main
// thread or another one.

#include <string>

#include "engine/base/geometry.h"
#include "platform/automation/monkey_dice.h"

namespace eng {
class Harness;
}

namespace automation {

class HeadlessRunner;

struct ToddlerCounts {
    long gestures = 0;
    long taps = 0;
    long drags = 0;
    long holds = 0;
    long backs = 0;
    long trips = 0;  // to the background and back
    long mainThreadRewards = 0;
    long otherThreadRewards = 0;
};

class Toddler {
public:
    Toddler(HeadlessRunner& game, MonkeyDice& dice);

    // One gesture, and the time it takes. A settled toddler (`settled`)
    // stays on the screen it is on, mostly: the back key is rare.
    void play(bool settled);
    const ToddlerCounts& counts() const { return counts_; }

private:
    eng::Vec2 anywhere();
    eng::Vec2 somethingShown();
    eng::Vec2 near(eng::Vec2 p, float reach);
    void tapSomething();
    void hammer();
    void drag();
    void scribble();
    void hold();
    void twoFingers();
    void tripToBackground();
    void reward();

    HeadlessRunner& game_;
    eng::Harness& hand_;  // what the toddler's fingers reach
    MonkeyDice& dice_;
    ToddlerCounts counts_;
};

}  // namespace automation
