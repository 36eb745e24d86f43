import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.grown;
import static jvmsupport.GameFrames.lastArguments;
import static jvmsupport.GameFrames.pairs;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.screenshot;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.awt.image.BufferedImage;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.util.Map;
import javax.imageio.ImageIO;

/**
 * The activity screens on the running game in Chinese, driven by the desktop host's answers: its
 * server clock (UTC) decides the calendar days, the task countdown and the time windows, its remote
 * settings carry the activity texts. The welfare calendar's claims land in the user row, the notice
 * board pages a fixture notice picture, and the events screen sells its festival gift, grants the
 * festival reward inside its window and checks an exchange's window again at the claim.
 * Screenshots of the three screens go to "screenshots/" of the working directory.
 */
public final class ActivityScreens {
    private static final int EVENTS = 308;
    private static final int NOTICE = 309;
    private static final int WELFARE = 310;

    private ActivityScreens() {
    }

    public static void main(String[] args) throws Exception {
        System.setProperty(GameRenderer.LANGUAGE_PROPERTY, "zh-CN");
        HostClock.setZone(ZoneOffset.UTC);
        setServerTime("2026-03-08 10:00:00");
        Sandbox.setRemoteSetting("Landing", "5;1,100;1,200;1,300;1,400;1,500;1,600;101,10");
        Sandbox.setRemoteSetting("activityData1", "1;first;a,b");
        Sandbox.setRemoteSetting("activityData2_1", "4;3.1-3.9;100;元;2,50;101,2");
        Sandbox.setRemoteSetting("FestivalGiftData_1", "3;新春快乐;2026-03-01;2026-03-31 23:59:59;2,30;101,1");
        Sandbox.setRemoteSetting("Holidaygifts", "6;com.kv.festival;30;101;301;1101");
        Sandbox.setRemoteSetting("Convert", "3;3.1-3.31;2026-03-01;2026-03-31 23:59:59;7,101,5,301,2=1,2,300,3");
        Path writable = Files.createTempDirectory("activities");
        ReturningPlayer.seed(writable);
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        check("the game reaches the main city", () -> framesUntil(ShopProbe::ready, 900));
        // The returning player's city guide holds back the start-up sign-in: sign in as the
        // host's login answer would.
        ShopProbe.setToken("activity-screens");
        check("the player is signed in", ShopProbe::hasToken);
        check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
        ShopProbe.loadActivities();
        welfare();
        notice(writable);
        events();
        finish();
    }

    private static void welfare() throws Exception {
        check("the seven-day calendar asks the host for the time and offers the first day", () -> {
            ShopProbe.openActivity(WELFARE, -500);
            return framesUntil(() -> ShopProbe.welfareDay().equals("C0"), 30);
        });
        check("tapping it claims the day on the server's date into the user row", () -> {
            Map<String, String> before = state();
            frames(8);
            tap(ShopProbe.welfareDayAt());
            boolean claimed = framesUntil(() -> ShopProbe.userColumn("sevenGiftIndex").equals("1"), 30);
            return claimed & same("coins", grown(before, state(), "coins"), 100L)
                    & same("date", ShopProbe.userColumn("sevenGiftTime"), "2026-03-08")
                    & same("badge", ShopProbe.badge(18), 3)
                    & framesUntil(() -> ShopProbe.welfareDay().equals("T1"), 30);
        });
        check("a day later on the server clock the next day is claimable", () -> {
            setServerTime("2026-03-09 09:00:00");
            ShopProbe.close(WELFARE);
            ShopProbe.openActivity(WELFARE, -500);
            return framesUntil(() -> ShopProbe.welfareDay().equals("C1"), 30);
        });
        check("the task tab counts down to the server's midnight and a reached task is claimed", () -> {
            ShopProbe.close(WELFARE);
            ShopProbe.setTasks("1,3,0;2,0,0;3,1,0;4,0,0", "2026-03-09");
            ShopProbe.openActivity(WELFARE, -1000);
            boolean counting = framesUntil(() -> ShopProbe.countdown().equals(t("重置") + " 15h 00m"), 30);
            frames(8);
            screenshot("welfare.png");
            Map<String, String> before = state();
            tap(ShopProbe.taskClaimAt(0));
            boolean claimed = same("coins", grown(before, state(), "coins"), 2000L)
                    & same("tasks", ShopProbe.userColumn("taskData"), "1,3,1;2,0,0;3,1,0;4,1,0")
                    & same("task date", ShopProbe.userColumn("taskTime"), "2026-03-09");
            ShopProbe.close(WELFARE);
            return counting & claimed;
        });
    }

    private static void notice(Path writable) throws Exception {
        Path picture = writable.resolve("XX.png");
        BufferedImage wide = new BufferedImage(1923, 383, BufferedImage.TYPE_INT_RGB);
        for (int x = 0; x < 1923; x++) {
            int colour = x < 641 ? 0x305080 : (x < 1282 ? 0x508030 : 0x803050);
            for (int y = 0; y < 383; y++) {
                wide.setRGB(x, y, colour);
            }
        }
        ImageIO.write(wide, "png", picture.toFile());
        ShopProbe.setSettingInt("NOTICE_IMAGE_BYTES_KEY", (int) Files.size(picture));
        check("the notice board cuts the downloaded notice into three pages that swing on", () -> {
            ShopProbe.openActivity(NOTICE, 0);
            frames(8);
            boolean paged = same("pages", ShopProbe.noticePages(), "3|0");
            screenshot("notice.png");
            frames(105);
            boolean turned = same("pages", ShopProbe.noticePages(), "3|1");
            ShopProbe.close(NOTICE);
            return paged & turned;
        });
    }

    private static void events() throws Exception {
        check("the events screen opens on the festival gift at the price it charges", () -> {
            ShopProbe.openActivity(EVENTS, 0);
            frames(8);
            screenshot("events.png");
            return same("buy", ShopProbe.eventButton("buy"), t("30rmb") + "|on") & same("seen", ShopProbe.settingInt("JRLB"), 6);
        });
        check("buying it pays the host, whose answer reaches the open screen", () -> {
            Map<String, String> before = state();
            tap(ShopProbe.eventButtonAt("buy"));
            boolean sent = same("request", lastArguments("gotoPay"), "[com.kv.festival, 0_1, 30]");
            frames(20);
            return sent & same("potions", grown(before, state(), "bp101"), 1L) & same("granted", state().get("festival"), "1")
                    & same("buy", ShopProbe.eventButton("buy"), t("已购买") + "|off");
        });
        check("the festival reward opens with the host's window and is granted inside it", () -> {
            tap(ShopProbe.tabAt(EVENTS, -600));
            boolean open = framesUntil(() -> ShopProbe.eventButton("claim").equals(t("领取") + "|on"), 30);
            Map<String, String> before = state();
            tap(ShopProbe.eventButtonAt("claim"));
            boolean granted = framesUntil(() -> grown(before, state(), "diamonds") == 30L, 30);
            return open & granted & same("claimed", ShopProbe.userColumn("isFestivalGift"), "1")
                    & same("seen", ShopProbe.settingInt("MFLQ"), 3);
        });
        check("the exchange asks for its window again at the claim and pays its costs first", () -> {
            ShopProbe.grant(101, 5);
            ShopProbe.grant(301, 2);
            tap(ShopProbe.tabAt(EVENTS, -1100));
            boolean open = framesUntil(() -> ShopProbe.exchangeAt(0)[0] > 0, 30);
            frames(5);
            Map<String, String> before = state();
            tap(ShopProbe.exchangeAt(0));
            boolean counted = framesUntil(() -> ShopProbe.userColumn("ConvertData").equals("7,1"), 30);
            return open & counted & same("claims asked", windowClaims(), 1L)
                    & same("diamonds", grown(before, state(), "diamonds"), 300L)
                    & same("potions", grown(before, state(), "bp101"), -5L) & same("seen", ShopProbe.settingInt("HDDH"), 3);
        });
        check("a row drawn inside the window is refused when the window has closed at the claim", () -> {
            ShopProbe.grant(101, 5);
            ShopProbe.grant(301, 2);
            setServerTime("2026-03-31 23:59:50");
            ShopProbe.close(EVENTS);
            ShopProbe.openActivity(EVENTS, 0);
            frames(8);
            tap(ShopProbe.tabAt(EVENTS, -1100));
            boolean open = framesUntil(() -> ShopProbe.exchangeAt(0)[0] > 0, 30);
            frames(5);
            Map<String, String> before = state();
            setServerTime("2026-04-01 00:00:10");
            tap(ShopProbe.exchangeAt(0));
            frames(10);
            ShopProbe.close(EVENTS);
            return open & same("claims asked", windowClaims(), 2L) & same("counts", ShopProbe.userColumn("ConvertData"), "7,1")
                    & same("diamonds", grown(before, state(), "diamonds"), 0L)
                    & same("potions", grown(before, state(), "bp101"), 0L);
        });
    }

    private static void setServerTime(String text) {
        HostClock.setServerStart(HostClock.parse(text));
    }

    private static String t(String key) {
        return ShopProbe.tr(key);
    }

    private static Map<String, String> state() {
        return pairs(ShopProbe.state(""));
    }

    /** The window questions of exchange claims (action -1101) the host received. */
    private static long windowClaims() {
        return HostCallLog.calls("isBetweenTimes").stream()
                .filter(call -> call.kind() == HostCallLog.Kind.REQUEST && call.arguments().get(2).equals(-1101))
                .count();
    }

}
