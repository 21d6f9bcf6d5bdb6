#pragma once
// Turns the window's input into the game's: the left mouse button and every
// touch-screen finger become touches in view pixels, Escape and the
// platform's back key become the back key.

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_Window;

namespace eng {
class EventDispatcher;
}

namespace sdl_shared {

class SdlInput {
public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}

    // True when the event was input and has been delivered.
    bool handle(const SDL_Event& event, eng::EventDispatcher& dispatcher);

private:
    int fingerId(int64_t sdlFinger);

    SDL_Window* window_;
    bool mouseDown_ = false;
    // Touch ids of the fingers down; the mouse is touch 0.
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace sdl_shared
