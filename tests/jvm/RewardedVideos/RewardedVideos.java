import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;
import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.grown;
import static jvmsupport.GameFrames.pairs;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.tap;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/**
 * Rewarded videos on the running game, answered by the desktop host: a button's caption and
 * touch start the video, the host's adPayStatus and payCallBack(100000) pay the placement's
 * reward into the save, count it in the "ad" table and open the reward popup (UI 413), the daily
 * limit posts "EVENT_AD_WATCH_MAX", and every fourth video behind the partner gate opens the
 * rewarded interstitial (UI 504), whose countdown runs on fixed frames. The whole countdown and
 * the interstitial's reward are checked without a drawing surface (tests/game/shop/videos/PartnerAdTest):
 * drawing the full-window interstitial in software every frame is slow.
 */
public final class RewardedVideos {
    private static final int HEIGHT = 640;

    private RewardedVideos() {
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("videos");
        ReturningPlayer.seed(writable);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, HEIGHT);
        check("the game reaches the main city", () -> framesUntil(ShopProbe::ready, 900));
        check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
        for (String name : new String[] {"EVENT_AD_WATCH_FINISH", "EVENT_AD_WATCH_MAX", "EVENT_OSKRA_AD_FINISH"}) {
            ShopProbe.observe(name);
        }
        ShopProbe.takeLog();
        String free = ShopProbe.tr("免费领取");
        String[] limitLog = {"", "", "EVENT_AD_WATCH_MAX{Chest};"};
        for (int video = 1; video <= 3; video++) {
            int n = video;
            check("video " + n + " of the chest shop's three", () -> {
                boolean captioned = same("caption", ShopProbe.videoButton("Chest"), free + "(" + n + "/3)");
                Map<String, String> before = state();
                int asked = HostCallLog.count("startAdBuy");
                tap(ShopProbe.videoButtonAt());
                frames(45);
                String log = ShopProbe.takeLog();
                boolean again = n < 3;
                boolean ok = captioned & same("host asked", HostCallLog.count("startAdBuy"), asked + 1)
                        & same("coins", delta(before, "coins"), 10000L)
                        & same("video state", ShopProbe.videoState("Chest"), n + "|" + n + "|1|" + (again ? 1 : 0) + "|0")
                        & same("log", log, limitLog[n - 1] + "EVENT_AD_WATCH_FINISH{Chest};");
                ShopProbe.close(413);
                return ok;
            });
        }
        check("no chest button after the daily limit", () -> same("button", ShopProbe.videoButton("Chest"), "none"));
        check("a video the host cannot show is forgotten with a reminder", () -> {
            Sandbox.setVideoOutcomes("fail");
            ShopProbe.videoButton("Shop");
            tap(ShopProbe.videoButtonAt());
            frames(45);
            Sandbox.setVideoOutcomes("ok");
            return same("state", ShopProbe.videoState("Shop"), "3|0|0|0|0")
                    & same("log", ShopProbe.takeLog(), "remind " + ShopProbe.tr("暂无可观看视频") + ";");
        });
        check("the fourth video of the run pays diamonds", () -> {
            ShopProbe.videoButton("Shop");
            Map<String, String> before = state();
            tap(ShopProbe.videoButtonAt());
            frames(45);
            ShopProbe.takeLog();
            ShopProbe.close(413);
            return same("diamonds", delta(before, "diamonds"), 20L)
                    & same("state", ShopProbe.videoState("Shop"), "4|1|0|0|0");
        });
        partnerInterstitial();
        finish();
    }

    private static void partnerInterstitial() {
        check("the fifth press behind the partner gate opens the rewarded interstitial instead", () -> {
            ShopProbe.setPartnerGate(true);
            ShopProbe.videoButton("Shop");
            int asked = HostCallLog.count("startAdBuy");
            tap(ShopProbe.videoButtonAt());
            frames(1);
            return same("host asked", HostCallLog.count("startAdBuy"), asked)
                    & same("state", ShopProbe.videoState("Shop"), "4|1|0|0|1");
        });
        check("its countdown runs second by second on fixed frames", () -> {
            StringBuilder seen = new StringBuilder();
            for (int second = 0; second < 2; second++) {
                frames(30);
                seen.append(ShopProbe.adCountdown()).append(' ');
            }
            ShopProbe.close(504);
            return same("countdown", seen.toString(), "14 13 ");
        });
    }

    private static Map<String, String> state() {
        return pairs(ShopProbe.state(""));
    }

    private static long delta(Map<String, String> before, String key) {
        return grown(before, state(), key);
    }
}
