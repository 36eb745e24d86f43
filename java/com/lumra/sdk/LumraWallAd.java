package com.lumra.sdk;

import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's offer wall: requests are only recorded; nothing is ever loaded.
 */
public final class LumraWallAd {
    private static final String CLASS = "com/lumra/sdk/LumraWallAd";

    private LumraWallAd() {
    }

    public static void initLumraWallAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraWallAd", placementId);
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

    public static native void WallShowed(String mark);

    public static native void WallClosed(String mark);

    public static native void WallClicked(String mark);

    public static native void WallLoaded(String mark);

    public static native void WallError(String mark, String message, int code);
}
