#include "tests/game/makeup/makeup_fixture.h"

#include "engine/audio/recording_audio.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "engine/store/key_value_store.h"
#include "engine/textures/texture.h"
#include "game/makeup_tool_bar.h"

namespace makeup_testing {

namespace {
constexpr float kSlotY[] = {925, 810, 695, 580, 465};
}  // namespace

void MakeupFixture::showMakeup() {
    scene = show<Makeup_screen_playarea>();
    ASSERT_NE(scene, nullptr);
}

void MakeupFixture::enter(std::initializer_list<const char*> unlocked) {
    launch();
    for (const char* key : unlocked)
        store().setBoolForKey(key, true);
    showMakeup();
}

std::string MakeupFixture::wornImage(int code) const {
    eng::Texture* texture = worn(code)->getTexture();
    return texture ? texture->name() : worn(code)->imageFile();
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

void MakeupFixture::tapNextArrow() {
    tap(worldCentre(scene->next_arrow));
}
void MakeupFixture::tapPrevArrow() {
    tap(worldCentre(scene->prev_arrow));
}

eng::Vec2 MakeupFixture::slotPoint(int slot) {
    return {715, kSlotY[slot - 1]};
}

void MakeupFixture::clearSounds() {
    harness().audio().clear();
}

bool MakeupFixture::inputOn() {
    return eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

}  // namespace makeup_testing
