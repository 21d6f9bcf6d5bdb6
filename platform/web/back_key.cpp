// The browser's own back (a phone's back button in a tab): the page turns
// it into the game's back key, pressed and released, through the same input
// road as a keyboard's.

#include <SDL.h>
#include <emscripten.h>

namespace {

void pushKey(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void web_back_key() {
    pushKey(SDL_KEYDOWN);
    pushKey(SDL_KEYUP);
}
