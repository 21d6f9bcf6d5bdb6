// The demo's screenshots against the reference pictures kept in the
// repository, which were drawn from the lossless art. A reference is the
// shot averaged over 8 x 8 pixel blocks: small to keep (96 x 128 for the
// whole screen), and an average that dithering noise hardly moves while a
// changed colour, a moved or a missing picture does.
//
//   reference_picture make SHOT.png REFERENCE.png
//   reference_picture compare SHOT.png REFERENCE.png DIFFERENCE.png
//
// compare prints the largest and the mean error of any block's channel (of
// 255) and exits 1 when either is over its bound, after saving a picture of
// the difference (eight times brighter, at the reference's size); 2 on bad
// arguments or unreadable files.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kBlock = 8;
// The bounds: a block may be off by this much in a channel, and all blocks
// by this much on average. The smaller art moves blocks by up to 16 and the
// mean by 0.22; one item changed on the character moves a block by 200.
constexpr double kWorstBlock = 24;
constexpr double kMeanBlock = 1.0;

SDL_Surface* load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

Uint8* at(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// The shot averaged over whole blocks (a ragged edge is left out), opaque.
SDL_Surface* averaged(SDL_Surface* shot) {
    int w = shot->w / kBlock, h = shot->h / kBlock;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) {
            int sum[3] = {0, 0, 0};
            for (int y = 0; y < kBlock; ++y) {
                for (int x = 0; x < kBlock; ++x) {
                    const Uint8* p = at(shot, bx * kBlock + x, by * kBlock + y);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c];
                }
            }
            Uint8* q = at(out, bx, by);
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<Uint8>((sum[c] + kBlock * kBlock / 2) / (kBlock * kBlock));
            q[3] = 255;
        }
    }
    return out;
}

int compare(SDL_Surface* blocks, SDL_Surface* reference, const char* differenceFile) {
    if (blocks->w != reference->w || blocks->h != reference->h) {
        std::fprintf(stderr, "the shot averages to %dx%d, the reference is %dx%d\n", blocks->w,
                     blocks->h, reference->w, reference->h);
        return 1;
    }
    double worst = 0, total = 0;
    for (int y = 0; y < blocks->h; ++y) {
        for (int x = 0; x < blocks->w; ++x) {
            Uint8* p = at(blocks, x, y);
            const Uint8* r = at(reference, x, y);
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(p[c] - r[c]);
                worst = std::max(worst, double(d));
                total += d;
                p[c] = static_cast<Uint8>(std::min(255, d * 8));
            }
        }
    }
    double mean = total / (3.0 * blocks->w * blocks->h);
    std::printf("worst block %.0f (bound %.0f), mean %.2f (bound %.2f)\n", worst, kWorstBlock, mean,
                kMeanBlock);
    if (worst <= kWorstBlock && mean <= kMeanBlock) return 0;
    if (IMG_SavePNG(blocks, differenceFile) == 0)
        std::printf("the difference is in %s\n", differenceFile);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool make = argc == 4 && std::strcmp(argv[1], "make") == 0;
    bool check = argc == 5 && std::strcmp(argv[1], "compare") == 0;
    if (!make && !check) {
        std::fprintf(stderr,
                     "usage: reference_picture make SHOT.png REFERENCE.png\n"
                     "       reference_picture compare SHOT.png REFERENCE.png DIFFERENCE.png\n");
        return 2;
    }
    SDL_Surface* shot = load(argv[2]);
    SDL_Surface* blocks = shot ? averaged(shot) : nullptr;
    SDL_Surface* reference = check ? load(argv[3]) : nullptr;
    int status = 2;
    if (!blocks || (check && !reference)) {
        std::fprintf(stderr, "cannot read %s\n", blocks ? argv[3] : argv[2]);
    } else if (make) {
        status = IMG_SavePNG(blocks, argv[3]) == 0 ? 0 : 2;
    } else {
        status = compare(blocks, reference, argv[4]);
    }
    SDL_FreeSurface(shot);
    SDL_FreeSurface(blocks);
    SDL_FreeSurface(reference);
    return status;
}
