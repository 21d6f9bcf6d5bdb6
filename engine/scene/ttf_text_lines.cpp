/*
 * Draws text through SDL_ttf with fonts from a shared cache, which forgetFonts empties.
 */
#include <SDL_ttf.h>

#include "engine/scene/font_cache.h"
#include "engine/scene/text_lines.h"

namespace eng {

SDL_Surface* renderTextLines(const std::string& text, const std::string& fontFile, int points) {
    TTF_Font* font = FontCache::instance().font(fontFile, points);
    if (!font || text.empty()) return nullptr;
    // A wrap width of 0 breaks lines only at '\n'.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

void forgetFonts() {
    FontCache::instance().clear();
}

}  // namespace eng
