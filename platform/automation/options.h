#pragma once
// The desktop program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace automation {

// What the host does when the game asks for a rewarded video.
enum class RewardMode {
    Ask,    // a dialog offers the video; watching it earns the reward
    Watch,  // the video is "watched" without asking
    Skip,   // never rewarded by the host (scripts say `reward`)
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Options {
    bool help = false;
    bool headless = false;
    std::string script;  // "-": standard input
    bool demo = false;
    std::string dataDir;            // "": the per-user folder
    std::string assets;             // "": the assets folder beside the executable
    std::string lang;               // "": the system's language
    std::string recordSceneImages;  // "": not recorded
    float bannerScale = 1.f;
    std::optional<RewardMode> reward;  // unset: ask with a window, skip headless
    std::vector<std::string> hostMissing;
    std::optional<uint64_t> seed;
    std::optional<PixelSize> size;  // unset: 576x768 window, 768x1024 shots
    std::string previewParticle;
    std::optional<float> previewAt;
    std::string shot;                // only with --preview-particle
    std::optional<uint64_t> monkey;  // the seed of a monkey run
    float minutes = 30;              // simulated minutes of a monkey run
    bool minutesGiven = false;

    // Scripts and the demo run in simulated time, so they never open a window.
    bool wantsHeadless() const { return headless || demo || !script.empty(); }
    RewardMode rewardMode(bool windowed) const {
        return reward.value_or(windowed ? RewardMode::Ask : RewardMode::Skip);
    }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

// args excludes the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText(const std::string& program);

}  // namespace automation
