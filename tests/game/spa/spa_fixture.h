#pragma once
// The spa entered straight after launch, with a player that drives it by
// touches, and what the tests read back: sounds since a mark, the guard.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/scene/particle_system.h"
#include "tests/game/spa/spa_player.h"
#include "tests/game/support/expect_at.h"
#include "tests/game/support/game_fixture.h"

namespace spa_tests {

using testing_support::expectAt;

class SpaFixture : public testing_support::GameFixture {
protected:
    S* spa = nullptr;
    std::unique_ptr<SpaPlayer> player;

    [[nodiscard]] ::testing::AssertionResult enterSpa() {
        launch();
        eng::Director::getInstance()->replaceScene(S::createScene());
        frames(1);
        spa = running<S>();
        if (!spa) return ::testing::AssertionFailure() << "the spa is not running";
        player = std::make_unique<SpaPlayer>(harness(), spa);
        return ::testing::AssertionSuccess();
    }
    // Enters and plays every step before `step` to its end.
    [[nodiscard]] ::testing::AssertionResult enterAt(SpaStep step) {
        ::testing::AssertionResult entered = enterSpa();
        if (!entered) return entered;
        if (!player->playUpTo(step)) {
            return ::testing::AssertionFailure()
                   << "the steps before " << int(step) << " do not end";
        }
        return entered;
    }

    // Audio events ("effect x.mp3", "stop-effects", ...) from a mark on.
    size_t audioMark() { return harness().audio().events().size(); }
    std::vector<std::string> audioSince(size_t mark) {
        const std::vector<std::string> all = harness().audio().events();
        return {all.begin() + std::min(mark, all.size()), all.end()};
    }
    // Input stays off for `seconds` from now, then comes back.
    void expectGuard(float seconds) {
        EXPECT_FALSE(inputOn());
        advance(seconds - 0.05f);
        EXPECT_FALSE(inputOn()) << "guard of " << seconds << " s ended early";
        advance(0.1f);
        EXPECT_TRUE(inputOn()) << "guard of " << seconds << " s still on";
    }
    size_t burstsOf(const std::string& file) {
        size_t n = 0;
        for (auto* p : childrenOf<eng::ParticleSystem>(spa))
            if (p->file() == file) ++n;
        return n;
    }
    static bool pulsing(const eng::Node* node) { return node->getNumberOfRunningActions() > 0; }
    static bool outOfSight(const eng::Node* node) {
        const eng::Vec2 p = node->getPosition();
        return p.x > 768 || p.x < 0 || p.y < 0 || p.y > 1024;
    }
};

}  // namespace spa_tests
