package com.lumra.sdk;

import com.hollimar.desktop.AdSlot;
import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's offer wall: it loads after the answer delay, shows
 * and closes itself after the delay, and then sends the SDK's reward event (see LumraAds); it
 * fails to load and show when told to (see AdSlot).
 */
public final class LumraWallAd {
    private static final String CLASS = "com/lumra/sdk/LumraWallAd";
    private static final AdSlot slot = new AdSlot(CLASS, "Wall", "wall", new AdSlot.Callbacks() {
        @Override
        public void loaded(String mark) {
            WallLoaded(mark);
        }

        @Override
        public void showed(String mark) {
            WallShowed(mark);
        }

        @Override
        public void closed(String mark) {
            WallClosed(mark);
        }

        @Override
        public void error(String mark, String message, int code) {
            WallError(mark, message, code);
        }
    });

    private LumraWallAd() {
    }

    public static void initLumraWallAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraWallAd", placementId);
        slot.init();
    }

    public static void setAdMark(String mark) {
        HostCallLog.request(CLASS, "setAdMark", mark);
        slot.setMark(mark);
    }

    public static boolean isLoaded() {
        HostCallLog.request(CLASS, "isLoaded");
        return slot.isLoaded();
    }

    public static void show() {
        HostCallLog.request(CLASS, "show");
        slot.show(true, LumraAds::offerWallClosed);
    }

    public static native void WallShowed(String mark);

    public static native void WallClosed(String mark);

    public static native void WallClicked(String mark);

    public static native void WallLoaded(String mark);

    public static native void WallError(String mark, String message, int code);
}
