#pragma once
// index.html?monkey=SEED&minutes=M: the desktop's monkey played in the page,
// on the canvas, the page's overlays and the browser's storage, on the same
// simulated clock, so a seed plays the same game as natively.

#include <SDL.h>

#include <string>

namespace web {

// `words` are the command line's ("--monkey 7 --minutes 2"); the exit code.
int playMonkey(const std::string& words, SDL_Window* window);

}  // namespace web
