#pragma once
// The game's requests to the host: each one calls a static method of the
// host's activity class (AppActivityClassName), looked up by name and
// signature. A method the host lacks is skipped silently. Main thread only;
// every call returns when the host method has returned.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    // "getScaleLevel": stores the host's banner scale in scale_view.
    static void getScale_View();
    // "extiDialog": the host's own dialog for leaving the app.
    static void exitDialog();
    // "displayVideoAds": a video advertisement.
    static void showVideo();
    // "callRewardedVideo": a rewarded video; the reward comes back through
    // callCppMethod once earned.
    static void hint_rewarded();
    // "showFullAd": a full-screen advertisement.
    static void showAdFullScreen();
    // "rateUs": the store's rating page.
    static void rateUs();
    // "shareApp": the share sheet.
    static void shareApp();
    // "moreGames": the catalogue of further games.
    static void moreGames();
};
