// The window's input as the game hears it: mouse and fingers as touches in
// design space, Escape and the platform's back key as the back key.

#include "platform/sdl_shared/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/engine/support/harness_fixture.h"

namespace {

using Heard = std::vector<std::string>;

std::string at(const char* what, int id, eng::Vec2 p) {
    return std::string(what) + " " + std::to_string(id) + " " + std::to_string(std::lround(p.x)) +
           "," + std::to_string(std::lround(p.y));
}

class HearingLayer : public eng::Layer {
public:
    explicit HearingLayer(Heard* heard) : heard_(heard) {}
    void onKeyPressed(eng::KeyCode key, eng::Event*) override {
        heard_->push_back("pressed " + std::to_string(int(key)));
    }
    void onKeyReleased(eng::KeyCode key, eng::Event*) override {
        heard_->push_back("released " + std::to_string(int(key)));
    }

private:
    Heard* heard_;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A 384 x 512 window showing the 768 x 1024 design space: one pixel is two
// design units, and y grows upwards in design space.
class SdlInputTest : public eng::testing::HarnessFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 384, 512, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        input_ = std::make_unique<sdl_shared::SdlInput>(window_);

        options.frameSize = eng::Size(384, 512);
        harness();
        eng::Scene* scene = eng::Scene::create();
        layer_ = eng::createObject<HearingLayer>(&heard_);
        layer_->setKeypadEnabled(true);
        scene->addChild(layer_);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            heard_.push_back(at("began", t->getID(), t->getLocation()));
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) {
            heard_.push_back(at("moved", t->getID(), t->getLocation()));
        };
        listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) {
            heard_.push_back(at("ended", t->getID(), t->getLocation()));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer_);
        harness().runScene(scene);
        harness().frame();
    }
    void afterHarness() override {
        input_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    eng::EventDispatcher& dispatcher() {
        return *eng::Director::getInstance()->getEventDispatcher();
    }
    bool handle(const SDL_Event& e) { return input_->handle(e, dispatcher()); }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<sdl_shared::SdlInput> input_;
    HearingLayer* layer_ = nullptr;
    Heard heard_;
};

TEST_F(SdlInputTest, TheLeftButtonIsTouchZeroFromPressToRelease) {
    EXPECT_TRUE(handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50)));
    EXPECT_TRUE(handle(mouseMotion(110, 60)));
    EXPECT_TRUE(handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 70)));
    EXPECT_FALSE(handle(mouseMotion(130, 80)));  // released: no longer a touch
    EXPECT_EQ(heard_, (Heard{"began 0 200,924", "moved 0 220,904", "ended 0 240,884"}));
}

struct Ignored {
    const char* name;
    SDL_Event event;
};

TEST_F(SdlInputTest, OtherButtonsMiceMadeFromFingersStrayMovesAndOtherKeysAreNotInput) {
    const Ignored ignored[] = {
        {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)},
        {"move with no button down", mouseMotion(10, 10)},
        {"release with no press", mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
        {"press made from a finger",
         mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
        {"a letter key", key(SDL_KEYDOWN, SDL_SCANCODE_A)},
        {"Escape held down, repeating", key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true)},
        {"a window event", SDL_Event{.type = SDL_WINDOWEVENT}},
    };
    for (const Ignored& i : ignored)
        EXPECT_FALSE(handle(i.event)) << i.name;

    // A press held by the mouse ignores motion and release made from fingers.
    ASSERT_TRUE(handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)));
    EXPECT_FALSE(handle(mouseMotion(20, 20, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(
        handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_RIGHT)));
    EXPECT_EQ(heard_, (Heard{"began 0 20,1004"}));
}

TEST_F(SdlInputTest, FingersAreTouchesFromOneAtFractionsOfTheWindowNumberedAfreshWhenAllAreUp) {
    EXPECT_TRUE(handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)));
    EXPECT_TRUE(handle(finger(SDL_FINGERDOWN, 12, 0.25f, 0.5f)));
    EXPECT_TRUE(handle(finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f)));
    EXPECT_TRUE(handle(finger(SDL_FINGERUP, 77, 0.75f, 0.25f)));
    EXPECT_TRUE(handle(finger(SDL_FINGERDOWN, 40, 0, 0)));  // 12 is still down
    EXPECT_TRUE(handle(finger(SDL_FINGERUP, 12, 0.25f, 0.5f)));
    EXPECT_TRUE(handle(finger(SDL_FINGERUP, 40, 0, 0)));
    EXPECT_TRUE(handle(finger(SDL_FINGERDOWN, 5, 1, 1)));
    EXPECT_EQ(heard_,
              (Heard{"began 1 384,768", "began 2 192,512", "moved 1 576,768", "ended 1 576,768",
                     "began 3 0,1024", "ended 2 192,512", "ended 3 0,1024", "began 1 768,0"}));
}

TEST_F(SdlInputTest, EscapeAndThePlatformsBackKeyAreTheBackKey) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        EXPECT_TRUE(handle(key(SDL_KEYDOWN, code)));
        EXPECT_TRUE(handle(key(SDL_KEYUP, code)));
    }
    const std::string back = std::to_string(int(eng::KeyCode::Back));
    EXPECT_EQ(heard_, (Heard{"pressed " + back, "released " + back, "pressed " + back,
                             "released " + back}));
}

}  // namespace
