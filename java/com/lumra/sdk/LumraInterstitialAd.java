package com.lumra.sdk;

import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's interstitial: requests are only recorded; nothing is ever loaded.
 */
public final class LumraInterstitialAd {
    private static final String CLASS = "com/lumra/sdk/LumraInterstitialAd";

    private LumraInterstitialAd() {
    }

    public static void initLumraInterstitialAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraInterstitialAd", placementId);
    }

    public static void setAdMark(String mark) {
        HostCallLog.request(CLASS, "setAdMark", mark);
    }

    public static boolean isLoaded() {
        HostCallLog.request(CLASS, "isLoaded");
        return false;
    }

    public static void show() {
        HostCallLog.request(CLASS, "show");
    }

    public static native void InterstitialShowed(String mark);

    public static native void InterstitialClosed(String mark);

    public static native void InterstitialClicked(String mark);

    public static native void InterstitialLoaded(String mark);

    public static native void InterstitialError(String mark, String message, int code);
}
