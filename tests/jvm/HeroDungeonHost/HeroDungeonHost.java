import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;

/** The hero dungeon of the mode selection with the desktop host answering the server time. */
public final class HeroDungeonHost {
    private static final long SUNDAY = 1798365600L; // 2026-12-27 10:00:00 UTC, a Sunday
    private static final String WEEK = "1002,1003;1003,1004;1004,1005;1005,1002;1002,1004;1003,1005;1004,1002";

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(1.0f / 30);
        }
    }

    private static boolean same(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            return true;
        }
        System.out.println("  " + what + ": got " + actual + ", expected " + expected);
        return false;
    }

    private static String dayText(long seconds) {
        return HostClock.text(seconds).split(" ")[0];
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("hero-dungeon-host");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        Sandbox.setWritableDirectory(writable);
        HostClock.setZone(java.time.ZoneId.of("UTC"));
        HostClock.setServerStart(SUNDAY);
        HostClock.setDeviceStart(SUNDAY);
        Sandbox.setRemoteSetting("HeroCopy", WEEK);
        GameRenderer.nativeInit(960, 640);
        Quovarent.loginSucc(true, "{\"token\":\"tok\",\"unid\":\"u1\",\"nick_name\":\"n\"}", false);
        frames(2);

        check("without network the entry does not open", () -> {
            Sandbox.setNetwork(false);
            boolean opened = HeroDungeonProbe.openModes();
            frames(3);
            boolean entered = HeroDungeonProbe.enterHeroDungeon();
            HeroDungeonProbe.closeAll();
            Sandbox.setNetwork(true);
            frames(1);
            return opened && !entered && same("attempts", HeroDungeonProbe.attempts(), -1000);
        });
        check("the server's first day gives five attempts and Sunday's pair", () -> {
            boolean opened = HeroDungeonProbe.openModes();
            frames(3);
            boolean entered = HeroDungeonProbe.enterHeroDungeon();
            frames(1);
            return opened && entered && same("attempts", HeroDungeonProbe.attempts(), 5)
                && same("day", HeroDungeonProbe.resetDay(), dayText(SUNDAY))
                && same("weekday", HeroDungeonProbe.weekday(), 0)
                && same("pair", HeroDungeonProbe.pair(), "1002,1003");
        });
        check("the same server day keeps the attempts spent", () -> {
            HeroDungeonProbe.closeAll();
            HeroDungeonProbe.setAttempts(2);
            HeroDungeonProbe.openModes();
            frames(3);
            return same("attempts", HeroDungeonProbe.attempts(), 2);
        });
        check("the next server day resets the attempts and offers Monday's pair", () -> {
            HeroDungeonProbe.closeAll();
            HostClock.setServerStart(SUNDAY + 86400);
            HeroDungeonProbe.openModes();
            frames(3);
            boolean entered = HeroDungeonProbe.enterHeroDungeon();
            frames(1);
            return entered && same("attempts", HeroDungeonProbe.attempts(), 5)
                && same("day", HeroDungeonProbe.resetDay(), dayText(SUNDAY + 86400))
                && same("weekday", HeroDungeonProbe.weekday(), 1)
                && same("pair", HeroDungeonProbe.pair(), "1003,1004");
        });
        finish();
    }
}
