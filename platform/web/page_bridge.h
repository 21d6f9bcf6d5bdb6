#pragma once
// Calls from the game into the page around the canvas (platform/web/page):
// the overlays and the page's settings.

#include <string>
#include <string_view>

namespace web {

// The banner scale the page was opened with (1 when it names none).
float pageBannerScale();
// The browser's preferred language, as the browser names it ("de-AT").
std::string pageLanguage();

void pageShowExitDialog();
// The simulated video; a watched one ends in web_reward_earned().
void pagePlayRewardedVideo();
void pageShowInterstitial();
// The video button's film: the rewarded video's card, ending in no reward.
void pageShowFilm();
// The running screen's backdrop image (a file under the game's assets), which
// the page spreads behind the canvas; "" for none.
void pageShowBackdrop(const std::string& image);
// "rateUs", "shareApp" or "moreGames": the parental gate first.
void pageLeaveGame(const char* where);
// The page's overlay for a void host method by its name; false for a name the
// page has none for.
bool pageShowFor(std::string_view hostMethod);

// The monkey's command line when the page was opened with ?monkey=SEED
// (and &minutes=M); "" otherwise.
std::string pageMonkeyWords();

}  // namespace web
