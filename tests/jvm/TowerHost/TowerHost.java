import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** The towers with the desktop host: leaderboard submissions and the daily counters' answers. */
public final class TowerHost {
    private static final String HOST = "com/hollimar/Quovarent/Quovarent";
    private static final long MONDAY = 1772445600L; // 2026-03-02 10:00:00 UTC
    private static final int PACKED = 100 * 4194304 + 45238;

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(1.0f / 30);
        }
    }

    /** The tower requests to the activity since the last clear. */
    private static List<String> requests() {
        List<String> lines = new ArrayList<>();
        for (HostCallLog.Call call : HostCallLog.calls()) {
            String method = call.method();
            if (call.kind() == HostCallLog.Kind.REQUEST && call.className().equals(HOST)
                    && (method.equals("putLBoard") || method.equals("qureyEvent") || method.equals("logEvent"))) {
                lines.add(method + call.arguments());
            }
        }
        return lines;
    }

    private static boolean same(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            return true;
        }
        System.out.println("  " + what + ": got " + actual + ", expected " + expected);
        return false;
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("tower-host");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        Sandbox.setWritableDirectory(writable);
        HostClock.setDeviceStart(MONDAY);
        GameRenderer.nativeInit(960, 640);
        Quovarent.loginSucc(true, "{\"token\":\"tok\",\"unid\":\"u1\",\"nick_name\":\"n\"}", false);
        frames(2);

        check("a result with network and login goes to the board and leaves nothing pending", () -> {
            HostCallLog.clear();
            boolean sent = TowerProbe.upload(5, 45238, 100);
            return sent && same("requests", requests(), List.of("putLBoard[RVQ_SCROE_new, " + PACKED + "]"))
                && same("pending", TowerProbe.setting("gameFightScore_new"), -1);
        });
        check("offline the packed result stays pending until the tower gate sends it", () -> {
            HostCallLog.clear();
            Sandbox.setNetwork(false);
            boolean sent = TowerProbe.upload(6, 9, 2);
            int pending = TowerProbe.setting("gameSeasonScore_1");
            Sandbox.setNetwork(true);
            boolean early = TowerProbe.uploadPending(6);
            TowerProbe.setStoryMission("4025");
            boolean late = TowerProbe.uploadPending(6);
            return !sent && !early && late && same("pending", pending, 2 * 4194304 + 9)
                && same("requests", requests(), List.of("putLBoard[RVQ_SEASON_SCORE_1, " + (2 * 4194304 + 9) + "]"))
                && same("after", TowerProbe.setting("gameSeasonScore_1"), -1);
        });
        check("a new day restores the play counter, reports it and chains to the buy counter", () -> {
            Quovarent.logEvent("gameTowerNum", "0");
            HostClock.setDeviceStart(MONDAY + 86400);
            HostCallLog.clear();
            TowerProbe.queryCounter("gameTowerNum");
            frames(4);
            return same("requests", requests(), List.of("qureyEvent[gameTowerNum]", "logEvent[gameTowerNum, 1]",
                    "qureyEvent[gameTowerBuyNum]"))
                && same("events", TowerProbe.takeEvents(), "gameTowerNum;gameTowerBuyNum;")
                && same("plays", TowerProbe.setting("gameTowerNum"), 1)
                && same("buys", TowerProbe.setting("gameTowerBuyNum"), 5);
        });
        check("the same day keeps the stored count", () -> {
            Quovarent.logEvent("gameTowerBuyNum", "2");
            HostCallLog.clear();
            TowerProbe.queryCounter("gameTowerBuyNum");
            frames(2);
            return same("requests", requests(), List.of("qureyEvent[gameTowerBuyNum]"))
                && same("events", TowerProbe.takeEvents(), "gameTowerBuyNum;")
                && same("buys", TowerProbe.setting("gameTowerBuyNum"), 2);
        });
        finish();
    }
}
