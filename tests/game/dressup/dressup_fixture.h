#pragma once
// The wardrobe entered straight after launch, with helpers to reach its
// buttons, items and lock marks by category code (1 top ... 7 tail).

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "game/wardrobe/dressup_categories.h"
#include "tests/game/support/catalogue_fixture.h"
#include "tests/game/support/input_switch.h"

namespace eng {
class Sprite;
}

namespace dressup_testing {

using testing_support::inputOn;

enum Code : int { kTop = 1, kEarrings, kHair, kNecklace, kBracelet, kProp, kTail };

class DressupFixture
    : public testing_support::CatalogueFixture<Dressup_playarea, kDressupCategories> {
protected:
    // Launches, shows a new wardrobe and lets the buttons fly in. The keys are
    // unlocked once the first run has seeded the store.
    [[nodiscard]] ::testing::AssertionResult enter(
        std::initializer_list<const char*> unlocked = {});
    // Shows a new wardrobe in the running app (buttons still flying).
    [[nodiscard]] ::testing::AssertionResult showWardrobe() { return showScene(); }

    eng::Sprite* button(int code) const { return scene->*category(code).button; }
    eng::Sprite* item(int code, int number) const { return (scene->*category(code).items)[number]; }

    // Touches the button and waits until the first page has grown in (1.3 s),
    // past the opening's touch guard.
    void openCategory(int code);
    // A point inside slot k (1 to 5) but off its centre, where scale-0 boxes
    // of the hidden items do not reach.
    static eng::Vec2 slotPoint(int slot);
    static eng::Vec2 slotOf(int number) { return slotPoint((number - 1) % 5 + 1); }
    // The middle of the part of the node's box that lies on the screen; the
    // test fails when none does.
    static eng::Vec2 onScreenPoint(const eng::Node* node);

    // Sound effects started, without the bubbles popped on the way.
    std::vector<std::string> sounds();
};

}  // namespace dressup_testing
