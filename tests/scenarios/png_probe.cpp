// Compares one pixel of a screenshot with one pixel of an image file:
//   png_probe SHOT.png X Y IMAGE.png IX IY [TOLERANCE]
// Coordinates are pixels from the top-left; IX IY may be "mid" for the
// image's centre. Exits 0 when every colour channel is within TOLERANCE
// (default 8), 1 otherwise, 2 on bad arguments or unreadable files.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

SDL_Surface* load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

bool coordinate(const char* text, int size, int& out) {
    if (std::string(text) == "mid") {
        out = size / 2;
        return true;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0 || value >= size) return false;
    out = int(value);
    return true;
}

bool pixel(SDL_Surface* s, const char* xs, const char* ys, Rgba& out) {
    int x = 0, y = 0;
    if (!coordinate(xs, s->w, x) || !coordinate(ys, s->h, y)) return false;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * 4;
    out = {p[0], p[1], p[2], p[3]};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, "usage: png_probe SHOT.png X Y IMAGE.png IX IY [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 8 ? std::atoi(argv[7]) : 8;
    SDL_Surface* shot = load(argv[1]);
    SDL_Surface* image = load(argv[4]);
    if (!shot || !image) {
        std::fprintf(stderr, "cannot read %s\n", shot ? argv[4] : argv[1]);
        return 2;
    }
    Rgba a, b;
    if (!pixel(shot, argv[2], argv[3], a) || !pixel(image, argv[5], argv[6], b)) {
        std::fprintf(stderr, "a point lies outside its picture\n");
        return 2;
    }
    std::printf("%s (%s, %s): %d %d %d; %s (%s, %s): %d %d %d %d\n", argv[1], argv[2], argv[3], a.r,
                a.g, a.b, argv[4], argv[5], argv[6], b.r, b.g, b.b, b.a);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(image);
    if (b.a != 255) {
        std::fprintf(stderr, "the image's pixel is not opaque: pick another\n");
        return 2;
    }
    const bool same = std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
                      std::abs(a.b - b.b) <= tolerance;
    if (!same) std::fprintf(stderr, "the pixels differ by more than %d\n", tolerance);
    return same ? 0 : 1;
}
