#pragma once
// The makeup table entered straight after launch, with helpers to reach its
// tools, items and lock marks by category code (1 lens ... 9 necklace).

#include <atomic>
#include <initializer_list>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "game/app/shared_state.h"
#include "game/makeup/Makeup_screen_playarea.h"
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

// The makeup table's nodes and counter of each category, by code. The
// earrings' item array is shorter than the others: items are reached through
// a function.
struct MakeupNodes {
    eng::Sprite* Makeup_screen_playarea::*tool;
    eng::Sprite** (*items)(Makeup_screen_playarea&);
    Makeup_screen_playarea::LockArray Makeup_screen_playarea::*locks;
    eng::Sprite* Makeup_screen_playarea::*worn;
    int Makeup_screen_playarea::*open;
    std::atomic<int>* count;
    const char* family;
};
template <auto Items>
eng::Sprite** itemsOf(Makeup_screen_playarea& scene) {
    return scene.*Items;
}
using M = Makeup_screen_playarea;
inline const MakeupNodes kMakeupNodes[] = {
    {&M::lens_tool, &itemsOf<&M::lens_items>, &M::lens_locks, &M::lens_worn, &M::lens_open,
     &Makeup_eye_lens_count, "makeuplens"},
    {&M::lash_tool, &itemsOf<&M::lash_items>, &M::lash_locks, &M::lash_worn, &M::lash_open,
     &Makeup_eye_lash_count, "makeuplash"},
    {&M::shadow_tool, &itemsOf<&M::shadow_items>, &M::shadow_locks, &M::shadow_worn,
     &M::shadow_open, &Makeup_eye_shadow_count, "makeupshadow"},
    {&M::comb_tool, &itemsOf<&M::hair_items>, &M::hair_locks, &M::hair_worn, &M::hair_open,
     &Makeup_hair_count, "makeuphair"},
    {&M::lipstick_tool, &itemsOf<&M::lips_items>, &M::lips_locks, &M::lips_worn, &M::lips_open,
     &Makeup_lips_count, "makeuplips"},
    {&M::blusher_tool, &itemsOf<&M::blush_items>, &M::blush_locks, &M::blush_worn, &M::blush_open,
     &Makeup_blush_count, "makeupblush"},
    {&M::eyebrow_tool, &itemsOf<&M::eyebrow_items>, &M::eyebrow_locks, &M::eyebrow_worn,
     &M::eyebrow_open, &Makeup_eyebrow_count, "makeupeyebrow"},
    {&M::earring_tool, &itemsOf<&M::earring_items>, &M::earring_locks, &M::earring_worn,
     &M::earring_open, &Makeup_earing_count, "makeupearing"},
    {&M::necklace_tool, &itemsOf<&M::necklace_items>, &M::necklace_locks, &M::necklace_worn,
     &M::necklace_open, &Makeup_neckless_count, "makeupneckless"},
};

class MakeupFixture
    : public testing_support::CatalogueFixture<Makeup_screen_playarea, kMakeupNodes> {
protected:
    // Launches and shows a new makeup table. The keys are unlocked once the
    // first run has seeded the store.
    [[nodiscard]] ::testing::AssertionResult enter(
        std::initializer_list<const char*> unlocked = {});
    // Shows a new makeup table in the running app.
    [[nodiscard]] ::testing::AssertionResult showMakeup() { return showScene(); }

    eng::Sprite* tool(int code) const { return scene->*category(code).tool; }
    eng::Sprite* item(int code, int number) const { return category(code).items(*scene)[number]; }

    // The tool bar page of a category's tool: lens, eyelash and eye shadow
    // on the first, hair, lips and blush on the second, the rest on the third.
    static int toolPage(int code) { return (code + 2) / 3; }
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

namespace detail {
inline constexpr float kSlotY[] = {925, 810, 695, 580, 465};
}  // namespace detail

inline ::testing::AssertionResult MakeupFixture::enter(
    std::initializer_list<const char*> unlocked) {
    launchUnlocked(unlocked);
    return showMakeup();
}

inline ::testing::AssertionResult MakeupFixture::showToolPage(int page) {
    for (int touches = 0; touches < 4 && scene->tool_page < page; ++touches)
        tap(worldCentre(scene->tool_next_button));
    for (int touches = 0; touches < 4 && scene->tool_page > page; ++touches)
        tap(worldCentre(scene->tool_back_button));
    if (scene->tool_page == page) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the tool bar stays on page " << scene->tool_page
                                         << ", not " << page << " (input off?)";
}

inline ::testing::AssertionResult MakeupFixture::openCategory(int code) {
    ::testing::AssertionResult shown = showToolPage(toolPage(code));
    if (!shown) return shown;
    tap(worldCentre(tool(code)));
    settle();
    return shown;
}

inline eng::Vec2 MakeupFixture::slotPoint(int slot) {
    return {715, detail::kSlotY[slot - 1]};
}

}  // namespace makeup_testing
