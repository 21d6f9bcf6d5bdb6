// Text drawn by the browser through a 2D canvas with the game's own font
// file, in place of the engine's SDL_ttf drawing (engine/scene/text_lines.h):
// the players' page then carries no font renderer. Linked into the players'
// builds only; the monkey's keeps the engine's, as the desktop has it.
#include <SDL.h>
#include <emscripten.h>

#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/text_lines.h"
#include "engine/textures/asset_paths.h"

// clang-format off
// The font as a face of the page's, once per file; its bounding box is
// SDL_ttf's: a line is ascent + descent high, lines follow one another.
EM_JS(int, web_text_size, (const char* text, const char* path, int points, int* size), {
    var fonts = Module.canvasTextFonts || (Module.canvasTextFonts = {});
    var file = UTF8ToString(path);
    if (!(file in fonts)) {
        fonts[file] = null;
        try {
            var face = new FontFace("quorimbel-text-" + Object.keys(fonts).length, FS.readFile(file));
            document.fonts.add(face);
            face.load().catch(function () {});
            fonts[file] = face;
        } catch (e) { /* unreadable: no text */ }
    }
    var face = fonts[file];
    if (!face || face.status === "error") return 0;
    var canvas = Module.canvasText || (Module.canvasText = document.createElement("canvas"));
    var g = canvas.getContext("2d", { willReadFrequently: true });
    g.font = points + "px \"" + face.family + "\"";
    var lines = UTF8ToString(text).split("\n"), width = 0;
    var m = g.measureText("Hg");
    var ascent = Math.ceil(m.fontBoundingBoxAscent || points * 0.8);
    var descent = Math.ceil(m.fontBoundingBoxDescent || points * 0.25);
    lines.forEach(function (line) { width = Math.max(width, Math.ceil(g.measureText(line).width)); });
    HEAP32[size >> 2] = Math.max(1, width);
    HEAP32[(size >> 2) + 1] = lines.length * (ascent + descent);
    HEAP32[(size >> 2) + 2] = ascent;
    HEAP32[(size >> 2) + 3] = ascent + descent;
    return 1;
});

// White glyphs on a see-through canvas, read back unpremultiplied.
EM_JS(void, web_text_draw, (const char* text, const char* path, int points, const int* size,
                            unsigned char* pixels, int pitch), {
    var face = Module.canvasTextFonts[UTF8ToString(path)];
    var width = HEAP32[size >> 2], height = HEAP32[(size >> 2) + 1];
    var ascent = HEAP32[(size >> 2) + 2], skip = HEAP32[(size >> 2) + 3];
    var canvas = Module.canvasText;
    canvas.width = width;
    canvas.height = height;
    var g = canvas.getContext("2d", { willReadFrequently: true });
    g.clearRect(0, 0, width, height);
    g.font = points + "px \"" + face.family + "\"";
    g.fillStyle = "#fff";
    g.textBaseline = "alphabetic";
    UTF8ToString(text).split("\n").forEach(function (line, i) { g.fillText(line, 0, ascent + i * skip); });
    var data = g.getImageData(0, 0, width, height).data;
    for (var y = 0; y < height; y++) HEAPU8.set(data.subarray(y * width * 4, (y + 1) * width * 4), pixels + y * pitch);
});
// clang-format on

namespace eng {

namespace {

std::set<std::string>& failedFonts() {
    static std::set<std::string> failed;
    return failed;
}

}  // namespace

SDL_Surface* renderTextLines(const std::string& text, const std::string& fontFile, int points) {
    if (failedFonts().count(fontFile)) return nullptr;
    const std::string path = AssetPaths::fullPath(fontFile);
    int size[4] = {0, 0, 0, 0};  // width, height, ascent, line skip
    if (path.empty() || !web_text_size(text.c_str(), path.c_str(), points, size)) {
        failedFonts().insert(fontFile);
        logTagged(LogLevel::Error, "label", "Font \"%s\" %s", fontFile.c_str(),
                  path.empty() ? "not found" : "could not be read");
        return nullptr;
    }
    if (text.empty()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    web_text_draw(text.c_str(), path.c_str(), points, size,
                  static_cast<unsigned char*>(surface->pixels), surface->pitch);
    return surface;
}

void forgetFonts() {
    failedFonts().clear();
}

}  // namespace eng
