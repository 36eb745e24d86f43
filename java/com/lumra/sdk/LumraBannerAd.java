package com.lumra.sdk;

import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's banner: requests are only recorded; nothing is ever loaded.
 */
public final class LumraBannerAd {
    private static final String CLASS = "com/lumra/sdk/LumraBannerAd";

    private LumraBannerAd() {
    }

    public static void initLumraBannerAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraBannerAd", placementId);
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

    public static void close() {
        HostCallLog.request(CLASS, "close");
    }

    public static void setGravity(int gravity) {
        HostCallLog.request(CLASS, "setGravity", gravity);
    }

    public static native void BannerShowed(String mark);

    public static native void BannerClosed(String mark);

    public static native void BannerClicked(String mark);

    public static native void BannerLoaded(String mark);

    public static native void BannerError(String mark, String message, int code);
}
