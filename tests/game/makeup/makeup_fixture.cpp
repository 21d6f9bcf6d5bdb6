/*
 * Brings the makeup table to the state a test needs by touching it as a player would. To open a
 * category, the tool bar is first turned to the page of its tool, then the tool is touched and the
 * slides are waited out.
 */
#include "tests/game/makeup/makeup_fixture.h"

#include "engine/scene/sprite.h"
#include "game/makeup/makeup_tool_bar.h"

namespace makeup_testing {

namespace {
constexpr float kSlotY[] = {925, 810, 695, 580, 465};
}  // namespace

::testing::AssertionResult MakeupFixture::enter(std::initializer_list<const char*> unlocked) {
    launchUnlocked(unlocked);
    return showMakeup();
}

::testing::AssertionResult MakeupFixture::showToolPage(int page) {
    // At most four touches, so ignored touches end in the failure below and not in an endless
    // loop.
    for (int touches = 0; touches < 4 && scene->tool_page < page; ++touches)
        tap(worldCentre(scene->tool_next_button));
    for (int touches = 0; touches < 4 && scene->tool_page > page; ++touches)
        tap(worldCentre(scene->tool_back_button));
    if (scene->tool_page == page) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the tool bar stays on page " << scene->tool_page
                                         << ", not " << page << " (input off?)";
}

::testing::AssertionResult MakeupFixture::openCategory(int code) {
    ::testing::AssertionResult shown = showToolPage(toolPageOf(code));
    if (!shown) return shown;
    tap(worldCentre(tool(code)));
    settle();
    return shown;
}

eng::Vec2 MakeupFixture::slotPoint(int slot) {
    // Slots count from 1: slot 3 is at y 695.
    return {715, kSlotY[slot - 1]};
}

}  // namespace makeup_testing
