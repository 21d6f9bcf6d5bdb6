#pragma once
// What the tests of the two catalogue play areas, the wardrobe and the makeup
// table, share: the scene entered with some items unlocked, its categories by
// code (open flags, worn sprites, lock marks), the page arrows, the cheer and
// the end of a rewarded video.
//
//   class DressupFixture : public CatalogueFixture<Dressup_playarea, kDressupNodes> { ... };
//
// The nodes of each category are found through the test's own table, not the
// game's category table: a wrong row there must not move the tests with it.

#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "engine/textures/texture.h"
#include "game/app/reward_callback.h"
#include "tests/game/support/game_fixture.h"

namespace testing_support {

// `Nodes` holds, for category code k in entry k - 1, the scene's members
// `open`, `worn` and `locks` of that category, its counter `count` and the
// `family` of its unlock keys.
template <class Scene, const auto& Nodes>
class CatalogueFixture : public GameFixture {
protected:
    using Category = std::remove_cvref_t<decltype(Nodes[0])>;
    static constexpr int kCategoryCount = int(std::size(Nodes));

    Scene* scene = nullptr;

    // Launches; the keys are unlocked once the first run has seeded the store.
    void launchUnlocked(std::initializer_list<const char*> unlocked) {
        launch();
        for (const char* key : unlocked)
            store().setBoolForKey(key, true);
    }
    // Shows a new scene in the running app.
    [[nodiscard]] ::testing::AssertionResult showScene() {
        scene = show<Scene>();
        if (!scene) return ::testing::AssertionFailure() << "the scene is not running";
        return ::testing::AssertionSuccess();
    }

    static const Category& category(int code) { return Nodes[code - 1]; }
    // The category's unlock key of item `number`, as "dress[4]".
    static std::string unlockKey(int code, int number) {
        return std::string(category(code).family) + "[" + std::to_string(number) + "]";
    }
    eng::Sprite* lockMark(int code, int number) const {
        return (scene->*category(code).locks)[number];
    }
    eng::Sprite* worn(int code) const { return scene->*category(code).worn; }
    int openFlag(int code) const { return scene->*category(code).open; }
    // What she wears of it: a choice swaps only the worn sprite's texture.
    std::string wornImage(int code) const {
        const eng::Texture* texture = worn(code)->getTexture();
        return texture ? texture->name() : worn(code)->imageFile();
    }
    // Lock marks shown, of every category.
    int visibleMarks() const {
        int n = 0;
        for (int code = 1; code <= kCategoryCount; ++code) {
            for (int item = 2; item <= 10; item += 2)
                n += lockMark(code, item)->isVisible();
        }
        return n;
    }

    void tapNextArrow() { tap(worldCentre(scene->next_arrow)); }
    void tapPrevArrow() { tap(worldCentre(scene->prev_arrow)); }

    // The cheer lines logged since the logs were last cleared.
    std::vector<std::string> cheers() { return logsStartingWith("case"); }
    static std::string cheerSound(const std::string& line) {
        if (line == "case1") return "pretty.mp3";
        if (line == "case2") return "ohwow.mp3";
        return line == "case3" ? "Perfect.mp3" : "";
    }
    // The host has played the video to the end: it reports from its own thread.
    static void deliverReward() { std::thread(callCppMethod).join(); }

    void clearSounds() { harness().audio().clear(); }
};

}  // namespace testing_support
