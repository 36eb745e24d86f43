import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import jvmsupport.GameFrames;
import jvmsupport.JavaProcess;
import jvmsupport.Screens;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;

/**
 * The arena's second player: another phone, restored from a copy of the road player's save files,
 * signed in as "rival" in a process of its own. It enters the arena the same way, puts a hero in a
 * slot, is matched against the team the road's player uploaded, fights it and sees the result.
 */
public final class ArenaRival {
    static final String USER = "rival";
    // A win's score: the rival's two heroes beat the uploaded one.
    static final int SCORE = 3;
    private static final String SEASON = "season_now";
    // The copied save's arena line-up holds this hero in its first slot; the recruit joins him.
    private static final String COPIED = "1002";
    private static final String RECRUIT = "1004";

    private ArenaRival() {
    }

    /** Copies the player's writable directory to a new one and plays the rival there; whether all its checks passed. */
    static boolean runOn(Path playerWritable, String opponent) throws IOException, InterruptedException {
        String season = Sandbox.remoteSetting(SEASON, "");
        Path writable = Files.createTempDirectory("playthrough-rival");
        try (Stream<Path> files = Files.walk(playerWritable)) {
            files.filter(Files::isRegularFile)
                    .forEach(file -> copy(file, writable.resolve(playerWritable.relativize(file))));
        }
        return JavaProcess.start("ArenaRival", writable.toString(), opponent, season).waitFor() == 0;
    }

    private static void copy(Path from, Path to) {
        try {
            Files.createDirectories(to.getParent());
            Files.copy(from, to);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    /** Arguments: the writable directory, the opponent's name the match must show, the season's remote setting. */
    public static void main(String[] args) {
        Path writable = Path.of(args[0]);
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(Playthrough.START);
        HostClock.setDeviceStart(Playthrough.START);
        Sandbox.setWritableDirectory(writable);
        Sandbox.setCloudDirectory(writable.resolveSibling(writable.getFileName() + "-cloud"));
        Sandbox.setUser(USER);
        Sandbox.setRemoteSetting("Arena_IsOpen", "true");
        Sandbox.setRemoteSetting(SEASON, args[2]);
        Playthrough.startGame(writable, Playthrough.START * 1000);
        long[] coins = new long[1];
        int[] result = new int[1];
        List<Map.Entry<String, BooleanSupplier>> steps = List.of(
                Map.entry("the copied save opens the city",
                        () -> framesUntil(() -> Screens.isOpen(Screens.CITY) && Screens.isOpen(Screens.MENU), 1500)
                                && Playthrough.settleCity()),
                Map.entry("signed in as " + USER + ", the tower hub's arena and its promotion open the matching screen",
                        ArenaPlayer::openMatching),
                Map.entry("the second slot takes the recruit through the hero selection, beside the copied first slot",
                        () -> ArenaPlayer.putHero(2, RECRUIT, "1;" + COPIED + ";2;" + RECRUIT + ";3;")),
                Map.entry("the match finds the road player's team and its count-down starts the arena battle", () -> {
                    coins[0] = Screens.currency(ArenaPlayer.ARENA_COINS);
                    return same("opponent", String.valueOf(ArenaPlayer.match()), args[1]);
                }),
                Map.entry("the HUD wins the arena battle against the uploaded team: the result screen opens",
                        () -> same("result", result[0] = ArenaPlayer.fight(), 1)),
                Map.entry("the result pays its arena coins, saved", () -> same("arena coins",
                        Screens.currency(ArenaPlayer.ARENA_COINS) - coins[0], ArenaPlayer.coinsFor(result[0]))
                        && same("saved arena coins", Screens.savedCurrency(ArenaPlayer.ARENA_COINS),
                                Screens.currency(ArenaPlayer.ARENA_COINS))),
                Map.entry("the result's confirm leads home", ArenaPlayer::leaveResult));
        for (Map.Entry<String, BooleanSupplier> step : steps) {
            boolean passed = step.getValue().getAsBoolean();
            check("rival: " + step.getKey(), passed);
            if (!passed) {
                System.out.println("rival: last screen open: " + Screens.describe() + "; last input: "
                        + GameFrames.lastInput());
                break;
            }
        }
        finish();
    }
}
