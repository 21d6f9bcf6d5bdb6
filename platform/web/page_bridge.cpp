/*
 * Connects the C++ side to the page object in JavaScript: questions bring back a number or a
 * string, requests go by method name through web_page_call. pageShowFor sits on top and turns a
 * host method's name into the matching request by way of the shared method table.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/sdl_shared/host_methods.h"

// Each call asks the page object (page/game.js); a page without it (or an
// overlay it cannot show) logs one line and the game goes on.
// clang-format off
EM_JS(double, web_banner_scale, (), {
    return (Module.page && Module.page.bannerScale()) || 1.0;
});
// Takes the first of the browser's preferred languages, then its single language, then "en".
EM_JS(char*, web_language, (), {
    var name = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    return stringToNewUTF8(name);
});
EM_JS(void, web_page_call, (const char* method, const char* argument), {
    var name = UTF8ToString(method);
    var page = Module.page;
    if (!page || !page[name]) {
        console.warn("[web] The page cannot show \"" + name + "\": ignored");
        return;
    }
    page[name](argument ? UTF8ToString(argument) : "");
});
EM_JS(char*, web_monkey_words, (), {
    var words = (Module.page && Module.page.monkeyWords()) || "";
    return stringToNewUTF8(words);
});
// clang-format on

namespace web {

// No page object, or an answer of 0 or NaN, gives 1.0, the scale that leaves no room for a banner.
float pageBannerScale() {
    return float(web_banner_scale());
}

std::string pageLanguage() {
    // stringToNewUTF8 allocates the text on the C heap and this side owns it, so it is copied
    // before being freed.
    char* name = web_language();
    std::string result = name ? name : "";
    std::free(name);
    return result;
}

std::string pageMonkeyWords() {
    char* words = web_monkey_words();
    std::string result = words ? words : "";
    std::free(words);
    return result;
}

void pageShowExitDialog() {
    web_page_call("showExitDialog", nullptr);
}

void pagePlayRewardedVideo() {
    web_page_call("playRewardedVideo", nullptr);
}

void pageShowInterstitial() {
    web_page_call("showInterstitial", nullptr);
}

void pageLeaveGame(const char* where) {
    web_page_call("leaveGame", where);
}

// True means that the table has something to show for the name, even if the page lacked the method
// and only a warning was logged. "rateUs" calls leaveGame with "rateUs"; "getScaleLevel" and
// unknown names give false.
bool pageShowFor(std::string_view name) {
    const sdl_shared::HostMethod* method = sdl_shared::findHostMethod(name);
    switch (method ? method->shows : sdl_shared::HostShows::Nothing) {
        case sdl_shared::HostShows::ExitDialog:
            pageShowExitDialog();
            return true;
        case sdl_shared::HostShows::RewardedVideo:
            pagePlayRewardedVideo();
            return true;
        case sdl_shared::HostShows::FullScreenAd:
            pageShowInterstitial();
            return true;
        case sdl_shared::HostShows::LeavesTheGame:
            // A string_view need not end in a null character, so a string is made for the C call;
            // it lives until the call returns.
            pageLeaveGame(std::string(name).c_str());
            return true;
        case sdl_shared::HostShows::Nothing:
            break;
    }
    return false;
}

}  // namespace web
