#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

// Text drawn in white, one line per '\n', left-aligned, on a see-through
// RGBA surface the caller owns; null for empty text or a font that is
// missing or unreadable (logged once per font). The engine draws it with
// SDL_ttf (ttf_text_lines.cpp); the browser's build links its own drawing
// in place of that file, so that its page carries no font renderer.
SDL_Surface* renderTextLines(const std::string& text, const std::string& fontFile, int points);

// Closes every open font and forgets failures (the director's teardown).
void forgetFonts();

}  // namespace eng
