#pragma once
// The static methods of the game's activity class that a host offers, by
// Java name and signature: the one table every host (and the tests' own)
// looks them up in.

#include <array>
#include <string_view>

namespace sdl_shared {

// What the player sees when the method is called; the float method only
// answers.
enum class HostShows { Nothing, ExitDialog, RewardedVideo, FullScreenAd, LeavesTheGame };

struct HostMethod {
    std::string_view name;
    std::string_view signature;
    HostShows shows = HostShows::Nothing;
};

inline constexpr std::array<HostMethod, 8> kHostMethods{{
    {"getScaleLevel", "()F", HostShows::Nothing},
    {"extiDialog", "()V", HostShows::ExitDialog},
    {"displayVideoAds", "()V", HostShows::FullScreenAd},
    {"callRewardedVideo", "()V", HostShows::RewardedVideo},
    {"showFullAd", "()V", HostShows::FullScreenAd},
    {"rateUs", "()V", HostShows::LeavesTheGame},
    {"shareApp", "()V", HostShows::LeavesTheGame},
    {"moreGames", "()V", HostShows::LeavesTheGame},
}};

// The entry of that name, or null.
constexpr const HostMethod* findHostMethod(std::string_view name) {
    for (const HostMethod& m : kHostMethods) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace sdl_shared
