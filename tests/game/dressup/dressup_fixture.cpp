#include "tests/game/dressup/dressup_fixture.h"

#include <algorithm>

#include "engine/scene/sprite.h"

namespace dressup_testing {

namespace {
constexpr float kFlyInSeconds = 0.6f;
constexpr float kOpenSeconds = 1.3f;
constexpr eng::Vec2 kSlots[] = {{715, 755}, {715, 650}, {715, 530}, {715, 400}, {715, 280}};
constexpr eng::Vec2 kOffCentre{4, 4};
}  // namespace

::testing::AssertionResult DressupFixture::enter(std::initializer_list<const char*> unlocked) {
    launchUnlocked(unlocked);
    ::testing::AssertionResult shown = showWardrobe();
    if (shown) advance(kFlyInSeconds);
    return shown;
}

void DressupFixture::openCategory(int code) {
    tap(worldCentre(button(code)));
    advance(kOpenSeconds);
}

eng::Vec2 DressupFixture::slotPoint(int slot) {
    return kSlots[slot - 1] + kOffCentre;
}

eng::Vec2 DressupFixture::onScreenPoint(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    const float left = std::max(box.minX(), 1.f), right = std::min(box.maxX(), 767.f);
    const float bottom = std::max(box.minY(), 1.f), top = std::min(box.maxY(), 1023.f);
    EXPECT_LT(left, right) << "off-screen at x " << box.minX();
    EXPECT_LT(bottom, top) << "off-screen at y " << box.minY();
    return {(left + right) / 2, (bottom + top) / 2};
}

std::vector<std::string> DressupFixture::sounds() {
    std::vector<std::string> all = effects();
    std::erase(all, "Bubble_pop.mp3");
    return all;
}

}  // namespace dressup_testing
