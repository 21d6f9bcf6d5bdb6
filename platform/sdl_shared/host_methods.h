#pragma once
// The static methods of the game's activity class that a host offers, by
// Java name and signature.

#include <array>
#include <string_view>

namespace sdl_shared {

struct HostMethod {
    std::string_view name;
    std::string_view signature;
};

inline constexpr std::array<HostMethod, 8> kHostMethods{{
    {"getScaleLevel", "()F"},
    {"extiDialog", "()V"},
    {"displayVideoAds", "()V"},
    {"callRewardedVideo", "()V"},
    {"showFullAd", "()V"},
    {"rateUs", "()V"},
    {"shareApp", "()V"},
    {"moreGames", "()V"},
}};

// The entry of that name, or null.
constexpr const HostMethod* findHostMethod(std::string_view name) {
    for (const HostMethod& m : kHostMethods) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace sdl_shared
