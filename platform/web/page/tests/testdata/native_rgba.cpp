// The game's own decoding of PNG files (SDL_image, then RGBA32), written
// beside each as FILE.rgba: where the expected hashes of png/ come from.
//   c++ native_rgba.cpp -o native_rgba $(pkg-config --cflags --libs SDL2_image)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* read = IMG_Load(argv[i]);
        SDL_Surface* rgba =
            read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(read);
        if (!rgba) {
            std::fprintf(stderr, "%s: %s\n", argv[i], SDL_GetError());
            ++failed;
            continue;
        }
        FILE* out = std::fopen((std::string(argv[i]) + ".rgba").c_str(), "wb");
        for (int y = 0; out && y < rgba->h; ++y) {
            std::fwrite(static_cast<char*>(rgba->pixels) + y * rgba->pitch, 1, size_t(rgba->w) * 4,
                        out);
        }
        if (out) std::fclose(out);
        SDL_FreeSurface(rgba);
    }
    return failed ? 1 : 0;
}
