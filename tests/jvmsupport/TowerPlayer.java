package jvmsupport;

import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Leaderboards;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;

/**
 * The tower tests' player, started with the probe library: a returning player (a restored save),
 * to be signed in by the test with LOGIN; the host's server clock at a fixed UTC moment inside
 * season 1 of the remote "season_now"; other players' values on the leaderboards. Once in the
 * city, reachTowers gives the progress and heroes of a player who reached the towers.
 */
public final class TowerPlayer {
    public static final String SERVER_START = "2026-03-08 10:00:00";
    /** The login answer to hand to Quovarent.loginSucc once started (some tests reduce that class). */
    public static final String LOGIN = "{\"token\":\"tok\",\"unid\":\"u1\",\"nick_name\":\"n\"}";
    public static final String SEASON_NOW = "1,2026-01-01 00:00:00,2026-12-31 23:59:59";
    // A player who reached the towers has heroes of this level.
    private static final int HERO_LEVEL = 20;

    private TowerPlayer() {
    }

    /** Starts the game in a new writable directory; seededBoards are "BOARD = NAME, LOCATION, SCORE" lines. */
    public static Path start(String directoryPrefix, String seededBoards) throws IOException {
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(HostClock.parse(SERVER_START));
        Sandbox.setRemoteSetting("season_now", SEASON_NOW);
        Path writable = Files.createTempDirectory(directoryPrefix);
        Path seed = writable.resolve("leaderboard-seed.properties");
        Files.writeString(seed, seededBoards, StandardCharsets.UTF_8);
        Leaderboards.loadSeed(seed);
        ReturningPlayer.seedRestored(writable);
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        return writable;
    }

    /** In the city: story progress 4025, which opens the towers, and the owned heroes at level 20. */
    public static void reachTowers() {
        TowerRunProbe.setProgress("4025");
        TowerRunProbe.levelHeroes(HERO_LEVEL);
    }
}
