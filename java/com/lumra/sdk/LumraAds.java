package com.lumra.sdk;

import com.hollimar.desktop.HostCallLog;

/**
 * Desktop stand-in of the advertising SDK's rewarded ads: requests are only recorded; nothing is ever loaded.
 */
public final class LumraAds {
    private static final String CLASS = "com/lumra/sdk/LumraAds";

    private LumraAds() {
    }

    public static void Initialize(String applicationId, boolean debug) {
        HostCallLog.request(CLASS, "Initialize", applicationId, debug);
    }

    public static void setDebug(boolean debug) {
        HostCallLog.request(CLASS, "setDebug", debug);
    }

    public static void setUserMark(String mark) {
        HostCallLog.request(CLASS, "setUserMark", mark);
    }

    public static void finishReward(String rewardId) {
        HostCallLog.request(CLASS, "finishReward", rewardId);
    }

    public static native void getLumraReward(String mark, int amount, String extra, String rewardId);
}
