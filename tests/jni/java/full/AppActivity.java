package com.zephyrinestudio.quorimbel;

/** A host activity with every static method the game calls. */
public class AppActivity {
    public static float getScaleLevel() {
        HostRecorder.record("getScaleLevel");
        return HostRecorder.scaleLevel();
    }

    public static void extiDialog() {
        HostRecorder.record("extiDialog");
    }

    public static void displayVideoAds() {
        HostRecorder.record("displayVideoAds");
    }

    public static void callRewardedVideo() {
        HostRecorder.record("callRewardedVideo");
    }

    public static void showFullAd() {
        HostRecorder.record("showFullAd");
    }

    public static void rateUs() {
        HostRecorder.record("rateUs");
    }

    public static void shareApp() {
        HostRecorder.record("shareApp");
    }

    public static void moreGames() {
        HostRecorder.record("moreGames");
    }

    public static native void callCppMethod();
}
