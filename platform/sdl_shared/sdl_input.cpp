/*
 * Translates SDL mouse, finger and key events into dispatcher calls and tells the caller whether
 * each was taken. The mouse and the fingers share one space of touch ids. The pressed state and
 * the finger map carry over from one event to the next, so events have to come in the order SDL
 * reports them.
 */
#include "platform/sdl_shared/sdl_input.h"

#include <SDL.h>

#include "engine/input/event_dispatcher.h"

namespace sdl_shared {

namespace {

constexpr int kMouseTouch = 0;

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
           key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

int SdlInput::fingerId(int64_t sdlFinger) {
    // An id already in the map is kept, so a finger's motion and lift carry the number its press
    // was given; only a new finger uses one up.
    auto [it, added] = fingers_.try_emplace(sdlFinger, nextFinger_);
    if (added) ++nextFinger_;
    return it->second;
}

bool SdlInput::handle(const SDL_Event& event, eng::EventDispatcher& dispatcher) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Fingers arrive as finger events of their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            mouseDown_ = true;
            dispatcher.touchBegan(kMouseTouch, {float(event.button.x), float(event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            // Hovering is no touch: motion counts only after a press that was accepted here.
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) return false;
            dispatcher.touchMoved(kMouseTouch, {float(event.motion.x), float(event.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (!mouseDown_ || event.button.which == SDL_TOUCH_MOUSEID ||
                event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            mouseDown_ = false;
            dispatcher.touchEnded(kMouseTouch, {float(event.button.x), float(event.button.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            int w = 0, h = 0;
            // Asked for on each event, so a resized window is followed: x 0.5 in a window 800 wide
            // is 400.
            SDL_GetWindowSize(window_, &w, &h);
            const eng::Vec2 at{event.tfinger.x * float(w), event.tfinger.y * float(h)};
            const int id = fingerId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                dispatcher.touchBegan(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                dispatcher.touchMoved(id, at);
            } else {
                dispatcher.touchEnded(id, at);
                fingers_.erase(event.tfinger.fingerId);
                // Numbering restarts only when no finger is left, so a number in use is not given
                // out twice: with 1 and 2 down and 1 lifted, the next finger is 3.
                if (fingers_.empty()) nextFinger_ = 1;
            }
            return true;
        }
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs; the game gets one press until the release.
            if (!isBackKey(event.key) || event.key.repeat) return false;
            dispatcher.keyPressed(eng::KeyCode::Back);
            return true;
        case SDL_KEYUP:
            if (!isBackKey(event.key)) return false;
            dispatcher.keyReleased(eng::KeyCode::Back);
            return true;
        default:
            return false;
    }
}

}  // namespace sdl_shared
