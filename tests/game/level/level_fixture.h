#pragma once
// Shared by the level screen's tests: the screen entered from the main menu,
// its tap bursts, bubbles moved where a test needs them, and the three play
// areas' scene changes. A play area that is not in the game yet is seen
// through the line its mode button logs instead.

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/level/level_screen.h"
#include "tests/game/support/game_fixture.h"
#include "tests/game/support/input_switch.h"

#include "game/makeup/Makeup_screen_playarea.h"
#include "game/spa/spa_screen_playarea.h"
#include "game/wardrobe/Dressup_playarea.h"

namespace level_tests {

// Between the four buttons, clear of everything that takes touches.
inline constexpr eng::Vec2 kOpenSpot{384, 560};

using testing_support::inputOn;

class LevelFixture : public testing_support::GameFixture {
protected:
    level_screen* level = nullptr;

    [[nodiscard]] ::testing::AssertionResult openLevel() {
        launchToMainMenu();
        level = show<level_screen>();
        if (!level) return ::testing::AssertionFailure() << "the level screen is not running";
        return ::testing::AssertionSuccess();
    }
    void tapCentre(const eng::Node* node) { tap(worldCentre(node)); }

    std::vector<eng::ParticleSystem*> tapBursts() { return childrenOf<eng::ParticleSystem>(level); }
    // Waits for the next bubble and returns its tag.
    int nextBubble() {
        const int before = level->bubble_count;
        for (int i = 0; i < 40 && level->bubble_count == before; ++i)
            frames(1);
        return level->bubble_count;
    }
    // The bubble tagged n, put at p (its rise goes on from there).
    eng::Sprite* placeBubble(int n, eng::Vec2 p) {
        eng::Sprite* bubble = level->bubbles[n];
        if (bubble) bubble->setPosition(p);
        return bubble;
    }

public:
    bool spaOpened() { return running<spa_screen_playarea>() != nullptr; }
    bool makeupOpened() { return running<Makeup_screen_playarea>() != nullptr; }
    bool dressupOpened() { return running<Dressup_playarea>() != nullptr; }
};

}  // namespace level_tests
