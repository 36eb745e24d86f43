package com.lumra.sdk;

import com.hollimar.desktop.AdSlot;
import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's banner: it loads after the answer delay, shows until
 * it is closed, and fails to load and show when told to (see AdSlot).
 */
public final class LumraBannerAd {
    private static final String CLASS = "com/lumra/sdk/LumraBannerAd";
    private static final AdSlot slot = new AdSlot(CLASS, "Banner", "banner", new AdSlot.Callbacks() {
        @Override
        public void loaded(String mark) {
            BannerLoaded(mark);
        }

        @Override
        public void showed(String mark) {
            BannerShowed(mark);
        }

        @Override
        public void closed(String mark) {
            BannerClosed(mark);
        }

        @Override
        public void error(String mark, String message, int code) {
            BannerError(mark, message, code);
        }
    });

    private LumraBannerAd() {
    }

    public static void initLumraBannerAd(String placementId) {
        HostCallLog.request(CLASS, "initLumraBannerAd", placementId);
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
        slot.show(false, () -> { });
    }

    public static void close() {
        HostCallLog.request(CLASS, "close");
        slot.close();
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
