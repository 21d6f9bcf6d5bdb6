#include "platform/automation/toddler.h"

#include <algorithm>
#include <vector>

#include "game/app/design_space.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/touchable_spots.h"

namespace automation {

namespace {

eng::Vec2 onScreen(eng::Vec2 p) {
    return {std::clamp(p.x, 0.f, kDesignWidth), std::clamp(p.y, 0.f, kDesignHeight)};
}

}  // namespace

eng::Vec2 Toddler::anywhere() {
    return {float(dice_.between(0.0, double(kDesignWidth))),
            float(dice_.between(0.0, double(kDesignHeight)))};
}

// Mostly what is drawn, the way a child aims at pictures.
eng::Vec2 Toddler::somethingShown() {
    const std::vector<eng::Vec2> spots = touchableSpots();
    if (spots.empty() || dice_.chance(0.2)) return anywhere();
    return near(spots[size_t(dice_.below(int(spots.size())))], 12);
}

eng::Vec2 Toddler::near(eng::Vec2 p, float reach) {
    return onScreen(
        {p.x + float(dice_.between(-reach, reach)), p.y + float(dice_.between(-reach, reach))});
}

Toddler::Toddler(HeadlessRunner& game, MonkeyDice& dice)
    : game_(game), hand_(game.harness()), dice_(dice) {}

void Toddler::play(bool settled) {
    ++counts_.gestures;
    const int roll = dice_.below(100);
    if (roll < 38) {
        tapSomething();
    } else if (roll < 46) {
        hammer();
    } else if (roll < 60) {
        drag();
    } else if (roll < 66) {
        scribble();
    } else if (roll < 71) {
        hold();
    } else if (roll < 75) {
        twoFingers();
    } else if (roll < 88) {
        hand_.advance(dice_.between(0.1, 5.0));  // looking
    } else if (roll < 92) {
        if (!settled || dice_.chance(0.15)) {
            ++counts_.backs;
            hand_.back();
        }
        hand_.frames(dice_.between(1, 30));
    } else if (roll < 95) {
        tripToBackground();
    } else {
        reward();
    }
}

void Toddler::tapSomething() {
    ++counts_.taps;
    hand_.tap(somethingShown());
    hand_.frames(dice_.between(1, 40));
}

void Toddler::hammer() {
    const eng::Vec2 spot = somethingShown();
    const int taps = dice_.between(3, 25);
    for (int i = 0; i < taps; ++i) {
        ++counts_.taps;
        hand_.tap(near(spot, 6));
        hand_.frames(dice_.between(0, 4));
    }
}

// From something shown to something else or anywhere: tools onto the face,
// cards onto the character, or nowhere in particular.
void Toddler::drag() {
    ++counts_.drags;
    const eng::Vec2 from = somethingShown();
    const eng::Vec2 to = dice_.chance(0.5) ? somethingShown() : anywhere();
    // One draw after the other: the order of a call's arguments is each
    // compiler's own, and a seed plays the same game from any compiler.
    const double seconds = dice_.between(0.1, 3.0);
    const int moves = dice_.between(2, 60);
    hand_.drag(from, to, moves, seconds);
    hand_.frames(dice_.between(1, 20));
}

void Toddler::scribble() {
    ++counts_.drags;
    eng::Vec2 at = somethingShown();
    hand_.touchDown(at);
    const int strokes = dice_.between(10, 150);
    for (int i = 0; i < strokes; ++i) {
        at = near(at, 60);
        hand_.frames(dice_.between(0, 2));
        hand_.touchMove(at);
    }
    hand_.frame();
    hand_.touchUp(at);
}

void Toddler::hold() {
    ++counts_.holds;
    eng::Vec2 at = somethingShown();
    hand_.touchDown(at);
    const double end = game_.time() + dice_.between(1.0, 8.0);
    while (game_.time() < end) {
        hand_.frames(dice_.between(5, 60));
        if (dice_.chance(0.3)) {
            at = near(at, 3);  // a finger is never quite still
            hand_.touchMove(at);
        }
    }
    hand_.touchUp(at);
}

// A second finger lands while the first is down; both wander, and they lift
// in either order.
void Toddler::twoFingers() {
    ++counts_.drags;
    eng::Vec2 first = somethingShown(), second = somethingShown();
    hand_.touchDown(first, 0);
    hand_.frames(dice_.between(0, 20));
    hand_.touchDown(second, 1);
    const int moves = dice_.between(0, 40);
    for (int i = 0; i < moves; ++i) {
        hand_.frame();
        if (dice_.chance(0.5)) {
            first = near(first, 30);
            hand_.touchMove(first, 0);
        } else {
            second = near(second, 30);
            hand_.touchMove(second, 1);
        }
    }
    const bool firstUp = dice_.chance(0.5);
    hand_.touchUp(firstUp ? first : second, firstUp ? 0 : 1);
    hand_.frames(dice_.between(0, 10));
    hand_.touchUp(firstUp ? second : first, firstUp ? 1 : 0);
    hand_.frames(dice_.between(1, 10));
}

// No frame runs while a phone keeps the app in the background; the host's
// reward for a video may arrive just then.
void Toddler::tripToBackground() {
    ++counts_.trips;
    hand_.background();
    if (dice_.chance(0.3)) {
        ++counts_.otherThreadRewards;
        game_.reward(true);
    }
    hand_.foreground();
    hand_.frames(dice_.between(1, 30));
}

void Toddler::reward() {
    const bool fromThread = dice_.chance(0.5);
    ++(fromThread ? counts_.otherThreadRewards : counts_.mainThreadRewards);
    game_.reward(fromThread);
    hand_.frames(dice_.between(1, 10));
}

}  // namespace automation
