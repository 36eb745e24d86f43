package com.lumra.sdk;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;

import java.util.concurrent.atomic.AtomicInteger;

/**
 * Desktop stand-in of the advertising SDK's rewarded ads: requests are recorded; each closed
 * offer wall earns a reward, sent as the reward event next frame (not when rewards are told to
 * fail), for the mark of --ad-reward or else the user mark the library set.
 */
public final class LumraAds {
    private static final String CLASS = "com/lumra/sdk/LumraAds";
    private static final AtomicInteger rewards = new AtomicInteger();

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
        Sandbox.setAdUserMark(mark);
    }

    public static void finishReward(String rewardId) {
        HostCallLog.request(CLASS, "finishReward", rewardId);
    }

    static void offerWallClosed() {
        if (Sandbox.adFails("reward")) {
            return;
        }
        String mark = Sandbox.adRewardMark() != null ? Sandbox.adRewardMark() : Sandbox.adUserMark();
        int amount = Sandbox.adRewardAmount();
        String rewardId = "sandbox-reward-" + rewards.incrementAndGet();
        AnswerQueue.post(1, CLASS, "getLumraReward", () -> getLumraReward(mark, amount, "", rewardId),
                mark, amount, "", rewardId);
    }

    public static native void getLumraReward(String mark, int amount, String extra, String rewardId);
}
