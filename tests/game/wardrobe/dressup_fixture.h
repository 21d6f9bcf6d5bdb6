#pragma once
// The wardrobe entered straight after launch, with helpers to reach its
// buttons, items and lock marks by category code (1 top ... 7 tail).

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "game/app/shared_state.h"
#include "game/wardrobe/Dressup_playarea.h"
#include "tests/game/support/catalogue_fixture.h"
#include "tests/game/support/input_switch.h"

namespace eng {
class Sprite;
}

namespace dressup_testing {

using testing_support::inputOn;

enum Code : int { kTop = 1, kEarrings, kHair, kNecklace, kBracelet, kProp, kTail };

// The wardrobe's nodes and counter of each category, by code.
struct DressupNodes {
    eng::Sprite* Dressup_playarea::*button;
    Dressup_playarea::ItemArray Dressup_playarea::*items;
    Dressup_playarea::LockArray Dressup_playarea::*locks;
    eng::Sprite* Dressup_playarea::*worn;
    int Dressup_playarea::*open;
    std::atomic<int>* count;
    const char* family;
};
using W = Dressup_playarea;
inline const DressupNodes kDressupNodes[] = {
    {&W::top_button, &W::top_items, &W::top_locks, &W::top_worn, &W::top_open,
     &Dressup_dress_top_count, "dress"},
    {&W::earring_button, &W::earring_items, &W::earring_locks, &W::earring_worn, &W::earring_open,
     &Dressup_earing_count, "earing"},
    {&W::hair_button, &W::hair_items, &W::hair_locks, &W::hair_worn, &W::hair_open,
     &Dressup_hair_count, "hair"},
    {&W::necklace_button, &W::necklace_items, &W::necklace_locks, &W::necklace_worn,
     &W::necklace_open, &Dressup_neckless_count, "neckless"},
    {&W::bracelet_button, &W::bracelet_items, &W::bracelet_locks, &W::bracelet_worn,
     &W::bracelet_open, &Dressup_braclate_count, "braclate"},
    {&W::prop_button, &W::prop_items, &W::prop_locks, &W::prop_worn, &W::prop_open,
     &Dressup_prop_count, "prop"},
    {&W::tail_button, &W::tail_items, &W::tail_locks, &W::tail_worn, &W::tail_open,
     &Dressup_tail_count, "tail"},
};

class DressupFixture : public testing_support::CatalogueFixture<Dressup_playarea, kDressupNodes> {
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

namespace detail {
inline constexpr float kFlyInSeconds = 0.6f;
inline constexpr float kOpenSeconds = 1.3f;
inline constexpr eng::Vec2 kSlots[] = {{715, 755}, {715, 650}, {715, 530}, {715, 400}, {715, 280}};
inline constexpr eng::Vec2 kOffCentre{4, 4};
}  // namespace detail

inline ::testing::AssertionResult DressupFixture::enter(
    std::initializer_list<const char*> unlocked) {
    launchUnlocked(unlocked);
    ::testing::AssertionResult shown = showWardrobe();
    if (shown) advance(detail::kFlyInSeconds);
    return shown;
}

inline void DressupFixture::openCategory(int code) {
    tap(worldCentre(button(code)));
    advance(detail::kOpenSeconds);
}

inline eng::Vec2 DressupFixture::slotPoint(int slot) {
    return detail::kSlots[slot - 1] + detail::kOffCentre;
}

inline eng::Vec2 DressupFixture::onScreenPoint(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    const float left = std::max(box.minX(), 1.f), right = std::min(box.maxX(), 767.f);
    const float bottom = std::max(box.minY(), 1.f), top = std::min(box.maxY(), 1023.f);
    EXPECT_LT(left, right) << "off-screen at x " << box.minX();
    EXPECT_LT(bottom, top) << "off-screen at y " << box.minY();
    return {(left + right) / 2, (bottom + top) / 2};
}

inline std::vector<std::string> DressupFixture::sounds() {
    std::vector<std::string> all = effects();
    std::erase(all, "Bubble_pop.mp3");
    return all;
}

}  // namespace dressup_testing
