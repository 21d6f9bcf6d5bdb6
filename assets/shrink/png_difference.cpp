// How far a re-encoded picture is from its source, as the eye would see it
// drawn over anything: both are compared premultiplied, so a colour change
// where the picture is transparent costs nothing.
//
//     png_difference SOURCE CANDIDATE
//
// prints "psnr <dB> block <0..255> pixels <covered>": the PSNR over the four
// premultiplied channels of every pixel that either picture covers, and the
// largest error of one channel's mean over a 4 x 4 block. Dithering moves
// single pixels a long way and averages out within a block; a colour that
// changed over an area does not. Exit status 2 when they cannot be compared.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SDL_Surface* loadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

constexpr int kBlock = 4;

int premultiplied(int channel, int alpha) {
    return (channel * alpha + 127) / 255;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_difference SOURCE CANDIDATE\n");
        return 2;
    }
    SDL_Surface* source = loadRgba(argv[1]);
    SDL_Surface* candidate = loadRgba(argv[2]);
    int status = 0;
    if (!source || !candidate || source->w != candidate->w || source->h != candidate->h) {
        std::fprintf(stderr, "png_difference: cannot compare %s and %s\n", argv[1], argv[2]);
        status = 2;
    } else {
        double squares = 0;
        long covered = 0;
        int blocksAcross = (source->w + kBlock - 1) / kBlock;
        // Signed sums of each block's differences, one row of blocks at a time.
        std::vector<long> sums(static_cast<size_t>(blocksAcross) * 4, 0);
        double worstBlock = 0;
        for (int y = 0; y < source->h; ++y) {
            const auto* a = static_cast<const Uint8*>(source->pixels) + y * source->pitch;
            const auto* b = static_cast<const Uint8*>(candidate->pixels) + y * candidate->pitch;
            for (int x = 0; x < source->w; ++x, a += 4, b += 4) {
                if (a[3] == 0 && b[3] == 0) continue;
                ++covered;
                for (int c = 0; c < 4; ++c) {
                    int pa = c == 3 ? a[3] : premultiplied(a[c], a[3]);
                    int pb = c == 3 ? b[3] : premultiplied(b[c], b[3]);
                    int d = pa - pb;
                    sums[static_cast<size_t>(x / kBlock) * 4 + c] += d;
                    squares += static_cast<double>(d) * d;
                }
            }
            if (y % kBlock == kBlock - 1 || y == source->h - 1) {
                for (long sum : sums)
                    worstBlock = std::max(worstBlock,
                                          std::abs(static_cast<double>(sum)) / (kBlock * kBlock));
                std::fill(sums.begin(), sums.end(), 0);
            }
        }
        double mse = covered ? squares / (4.0 * static_cast<double>(covered)) : 0;
        double psnr = mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
        std::printf("psnr %.2f block %.1f pixels %ld\n", std::min(psnr, 99.0), worstBlock, covered);
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(candidate);
    return status;
}
