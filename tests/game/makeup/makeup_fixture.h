#pragma once
// The makeup table entered straight after launch, with helpers to reach its
// tools, items and lock marks by category code (1 lens ... 9 necklace).

#include <initializer_list>

#include "engine/base/geometry.h"
#include "game/makeup/Makeup_screen_playarea.h"
#include "game/makeup/makeup_categories.h"
#include "tests/game/support/catalogue_fixture.h"
#include "tests/game/support/input_switch.h"

namespace eng {
class Sprite;
}

namespace makeup_testing {

using testing_support::inputOn;

enum Code : int {
    kLens = 1,
    kEyelash,
    kEyeShadow,
    kHair,
    kLips,
    kBlush,
    kEyebrow,
    kEarrings,
    kNecklace
};
inline constexpr int kAllCodes[] = {kLens,  kEyelash, kEyeShadow, kHair,    kLips,
                                    kBlush, kEyebrow, kEarrings,  kNecklace};

class MakeupFixture
    : public testing_support::CatalogueFixture<Makeup_screen_playarea, kMakeupCategories> {
protected:
    // Launches and shows a new makeup table. The keys are unlocked once the
    // first run has seeded the store.
    [[nodiscard]] ::testing::AssertionResult enter(
        std::initializer_list<const char*> unlocked = {});
    // Shows a new makeup table in the running app.
    [[nodiscard]] ::testing::AssertionResult showMakeup() { return showScene(); }

    eng::Sprite* tool(int code) const { return scene->*category(code).tool; }
    eng::Sprite* item(int code, int number) const { return category(code).items(*scene)[number]; }

    // Turns the tool bar with its buttons from the page shown to `page`.
    [[nodiscard]] ::testing::AssertionResult showToolPage(int page);
    // Shows the category's tool page, touches its tool and waits until the
    // first page has slid in (0.8 s), past the opening's touch guard.
    [[nodiscard]] ::testing::AssertionResult openCategory(int code);
    // Waits until every slide has ended.
    void settle() { advance(0.85f); }

    // The centre of slot k (1 to 5), at the standard heights.
    static eng::Vec2 slotPoint(int slot);
};

// Where a node stands, in design units (the factors are 1 in the tests).
#define EXPECT_AT(node, x, y)                                             \
    do {                                                                  \
        EXPECT_NEAR((node)->getPositionX(), (x), 0.01f) << "x of " #node; \
        EXPECT_NEAR((node)->getPositionY(), (y), 0.01f) << "y of " #node; \
    } while (0)

}  // namespace makeup_testing
