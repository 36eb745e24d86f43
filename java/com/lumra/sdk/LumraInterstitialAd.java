package com.lumra.sdk;

import com.hollimar.desktop.AdSlot;
import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's interstitial: it loads after the answer delay, shows
 * and closes itself after the delay, and fails to load and show when told to (see AdSlot).
 */
public final class LumraInterstitialAd {
    private static final String CLASS = "com/lumra/sdk/LumraInterstitialAd";
    private static final AdSlot slot = new AdSlot(CLASS, "Interstitial", "interstitial", new AdSlot.Callbacks() {
        @Override
        public void loaded(String mark) {
            InterstitialLoaded(mark);
        }

        @Override
        public void showed(String mark) {
            InterstitialShowed(mark);
        }

        @Override
        public void closed(String mark) {
            InterstitialClosed(mark);
        }

        @Override
        public void error(String mark, String message, int code) {
            InterstitialError(mark, message, code);
        }
    });

    private LumraInterstitialAd() {
    }

    public static void initLumraInterstitialAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraInterstitialAd", placementId);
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
        slot.show(true, () -> { });
    }

    public static native void InterstitialShowed(String mark);

    public static native void InterstitialClosed(String mark);

    public static native void InterstitialClicked(String mark);

    public static native void InterstitialLoaded(String mark);

    public static native void InterstitialError(String mark, String message, int code);
}
