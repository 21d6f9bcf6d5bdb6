#include "tests/game/makeup/makeup_fixture.h"

#include "engine/scene/sprite.h"
#include "game/makeup/makeup_tool_bar.h"

namespace makeup_testing {

namespace {
constexpr float kSlotY[] = {925, 810, 695, 580, 465};
}  // namespace

void MakeupFixture::enter(std::initializer_list<const char*> unlocked) {
    launchUnlocked(unlocked);
    showMakeup();
}

void MakeupFixture::showToolPage(int page) {
    for (int touches = 0; touches < 4 && scene->tool_page < page; ++touches)
        tap(worldCentre(scene->tool_next_button));
    for (int touches = 0; touches < 4 && scene->tool_page > page; ++touches)
        tap(worldCentre(scene->tool_back_button));
    ASSERT_EQ(scene->tool_page, page) << "the tool bar does not turn (input off?)";
}

void MakeupFixture::openCategory(int code) {
    showToolPage(toolPageOf(code));
    tap(worldCentre(tool(code)));
    settle();
}

eng::Vec2 MakeupFixture::slotPoint(int slot) {
    return {715, kSlotY[slot - 1]};
}

}  // namespace makeup_testing
