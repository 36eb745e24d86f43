import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.lastArguments;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.screenshot;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.time.ZoneOffset;

/**
 * The main city and its menu on the running game in Chinese, driven by the desktop host: the
 * tower gate by progress, network and login, the leaderboard gate and its submitted combat power,
 * the once-a-day more-apps page, the seven-day sign-in button built from the server time, and an
 * offer-wall reward of the free-diamond placement paid through the advertising stand-in.
 * Screenshots of the city with its menu go to "screenshots/".
 */
public final class CityScreens {
    private static final int TOWER_HUB = 414;
    private static final int RANKING = 200;
    // The build's reward placement of the free-diamond video (cmake/Advertising.cmake).
    private static final String REWARD_PLACEMENT = "1000000000000003";

    private CityScreens() {
    }

    public static void main(String[] args) throws Exception {
        System.setProperty(GameRenderer.LANGUAGE_PROPERTY, "zh-CN");
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(HostClock.parse("2026-03-08 10:00:00"));
        Sandbox.setRemoteSetting("Landing", "5;1,100;1,200;1,300");
        Sandbox.setRemoteSetting("season_now", "3;2026-03-01;2026-03-31");
        Sandbox.setAdReward(REWARD_PLACEMENT + ":50");
        Path writable = Files.createTempDirectory("city");
        ReturningPlayer.seed(writable);
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        check("the game reaches the main city and its menu", () -> framesUntil(CityProbe::ready, 900));
        check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
        check("the seven-day sign-in button follows the server's date", () -> {
            CityProbe.askServerTime();
            return framesUntil(() -> !CityProbe.signIn().equals("none"), 60)
                    & same("button", CityProbe.signIn(), "dot") & same("badge 18", CityProbe.badge(18), 2);
        });
        frames(10);
        screenshot("city-menu.png");
        check("the more-apps page is asked once today", () -> same("asked", HostCallLog.count("startMyMoreApp"), 1)
                & same("date", CityProbe.setting("ShowZeltADTime"), LocalDate.now().toString())
                & same("shown", CityProbe.setting("ShowedZeltAD"), "1"));
        towerGate();
        rankingGate();
        offerWallReward();
        finish();
    }

    private static void towerGate() {
        CityProbe.takeReminders();
        check("progress 4024 keeps the towers closed", () -> {
            CityProbe.setProgress("4024");
            CityProbe.tapBuilding("tower");
            return same("reminder", CityProbe.takeReminders(), CityProbe.tr("通关第五章解锁") + ";")
                    & same("hub", CityProbe.isOpen(TOWER_HUB), false);
        });
        check("4025 without the network tells so", () -> {
            CityProbe.setProgress("4025");
            Sandbox.setNetwork(false);
            CityProbe.tapBuilding("tower");
            Sandbox.setNetwork(true);
            return same("reminder", CityProbe.takeReminders(), CityProbe.tr("网络连接失败") + ";")
                    & same("hub", CityProbe.isOpen(TOWER_HUB), false);
        });
        check("4025 without a login signs in first", () -> {
            CityProbe.setToken("");
            int logins = HostCallLog.count("startLogin");
            CityProbe.tapBuilding("tower");
            return same("reminder", CityProbe.takeReminders(), CityProbe.tr("正在尝试登录，请稍后。") + ";")
                    & same("login asked", HostCallLog.count("startLogin"), logins + 1)
                    & same("hub", CityProbe.isOpen(TOWER_HUB), false);
        });
        check("signed in, 4025 opens the tower and arena hub", () -> {
            CityProbe.setToken("city-screens");
            CityProbe.tapBuilding("tower");
            boolean open = CityProbe.isOpen(TOWER_HUB);
            CityProbe.close(TOWER_HUB);
            return same("hub", open, true);
        });
    }

    private static void rankingGate() {
        check("the leaderboard submits the combat power and opens", () -> {
            CityProbe.tapBuilding("list");
            boolean open = CityProbe.isOpen(RANKING);
            CityProbe.close(RANKING);
            String submitted = lastArguments("putLBoard");
            return same("open", open, true) & same("board", submitted.startsWith("[RVQ_ATTACK, "), true);
        });
    }

    private static void offerWallReward() {
        check("an offer-wall reward of the free-diamond placement is paid once and finished", () -> {
            framesUntil(() -> HostCallLog.count("initLumraWallAd") > 0, 30);
            frames(60);
            long before = CityProbe.diamonds();
            CityProbe.showOfferWall();
            boolean finished = framesUntil(() -> HostCallLog.count("finishReward") > 0, 300);
            frames(5);
            return same("finished", finished, true) & same("diamonds", CityProbe.diamonds() - before, 50L);
        });
    }
}
