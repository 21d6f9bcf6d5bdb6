// How a looping sound wraps round as the mixer plays it: the engine's own
// SDL_mixer backend plays it looped into SDL's disk audio driver (as fast as
// it can), and the recording is measured where one pass meets the next.
//
//   sound_wrap [--check] [--effect] ASSET_DIR FILE LOOP_SECONDS
//
// --effect plays FILE as a looping effect instead of as music. Prints one
// line: the samples the mixer puts between two passes beyond the loop's own
// length ("extra"), the longest run below -60 dB at the wrap, the level of
// the 10 ms before and after it, and the largest step between neighbouring
// samples at the wrap against the largest anywhere else in a pass ("click",
// 1 or less: nothing stands out). --check exits 1 unless the wrap is seamless.

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sdl_mixer_audio.h"
#include "engine/textures/asset_paths.h"

namespace {

constexpr int kRate = 44100;  // the mixer's default, which the engine opens

struct Wrap {
    long extra = 0;
    double silenceMs = 0, levelBefore = 0, levelAfter = 0, click = 0;
};

// Left and right averaged, as floats of full scale.
std::vector<float> record(const std::string& file, bool effect, double seconds) {
    std::string raw = (std::filesystem::temp_directory_path() /
                       ("sound_wrap_" + std::to_string(getpid()) + ".raw"))
                          .string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::vector<float> mono;
    {
        std::unique_ptr<eng::AudioEngine> audio = eng::createSdlMixerAudio();
        if (!audio) return mono;
        audio->setBackgroundMusicVolume(1);
        if (effect)
            audio->playEffect(file, true);
        else
            audio->playBackgroundMusic(file, true);
        auto wanted = static_cast<std::uintmax_t>(seconds * kRate) * 4;
        std::error_code error;
        while (std::filesystem::file_size(raw, error) < wanted)
            SDL_Delay(5);
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(raw);
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        int16_t l, r;
        std::memcpy(&l, &bytes[i], 2);
        std::memcpy(&r, &bytes[i + 2], 2);
        mono.push_back((l + r) / 65536.f);
    }
    return mono;
}

double rmsDb(const std::vector<float>& s, long from, long count) {
    double sum = 0;
    for (long i = from; i < from + count; ++i)
        sum += double(s[i]) * s[i];
    return 10 * std::log10(std::max(sum / count, 1e-12));
}

// The lag near `expected` at which the recording best repeats itself.
long period(const std::vector<float>& s, long start, long expected, long search) {
    const long window = 8192;
    long best = expected;
    double bestScore = -1e30;
    for (long lag = expected - search; lag <= expected + search; ++lag) {
        double dot = 0, energy = 0;
        for (long i = start; i < start + window; ++i) {
            dot += double(s[i]) * s[i + lag];
            energy += double(s[i + lag]) * s[i + lag];
        }
        double score = energy > 0 ? dot / std::sqrt(energy) : -1e30;
        if (score > bestScore) bestScore = score, best = lag;
    }
    return best;
}

Wrap measure(const std::vector<float>& s, long loop) {
    const float quiet = 0.001f;  // -60 dB
    long first = 0;
    while (first < long(s.size()) && std::fabs(s[first]) < quiet)
        ++first;
    Wrap w;
    long search = std::min(loop / 4, 6000L);
    long p = period(s, first + loop / 2, loop, search);
    w.extra = p - loop;
    long end = first + loop, restart = first + p;  // where the sound ends and starts again
    long ms = kRate / 1000;
    long run = 0, longest = 0;
    for (long i = end - 50 * ms; i < restart + 50 * ms; ++i) {
        run = std::fabs(s[i]) < quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    w.silenceMs = double(longest) / ms;
    w.levelBefore = rmsDb(s, end - 10 * ms, 10 * ms);
    w.levelAfter = rmsDb(s, restart, 10 * ms);
    double atWrap = 0, elsewhere = 1e-9;
    for (long i = first + p; i < first + 2 * p; ++i) {
        double step = std::fabs(s[i + 1] - s[i]);
        if (std::labs(i - (first + 2 * p)) < 2 * ms || std::labs(i - restart) < 2 * ms) continue;
        elsewhere = std::max(elsewhere, step);
    }
    for (long i = end - 2 * ms; i < restart + 2 * ms; ++i)
        atWrap = std::max(atWrap, double(std::fabs(s[i + 1] - s[i])));
    w.click = atWrap / elsewhere;
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false, effect = false;
    int arg = 1;
    for (; arg < argc && argv[arg][0] == '-'; ++arg) {
        if (std::strcmp(argv[arg], "--check") == 0) check = true;
        if (std::strcmp(argv[arg], "--effect") == 0) effect = true;
    }
    if (argc - arg != 3) {
        std::fprintf(stderr,
                     "usage: sound_wrap [--check] [--effect] ASSET_DIR FILE LOOP_SECONDS\n");
        return 2;
    }
    eng::AssetPaths::setSearchPaths({argv[arg]});
    std::string file = argv[arg + 1];
    double seconds = std::atof(argv[arg + 2]);
    long loop = std::lround(seconds * kRate);
    std::vector<float> s = record(file, effect, 2.5 * seconds + 0.5);
    if (loop < kRate / 2 || long(s.size()) < 2 * loop + loop / 2) {
        std::fprintf(stderr, "sound_wrap: no recording of %s\n", file.c_str());
        return 2;
    }
    Wrap w = measure(s, loop);
    std::printf(
        "%s: extra %ld samples, silence %.1f ms, level %.1f dB before, %.1f dB after, "
        "click %.2f\n",
        file.c_str(), w.extra, w.silenceMs, w.levelBefore, w.levelAfter, w.click);
    bool seamless = w.extra == 0 && w.silenceMs < 1 && w.click <= 1;
    return check && !seamless ? 1 : 0;
}
