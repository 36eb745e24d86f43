import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;
import jvmsupport.JvmCheck;
import jvmsupport.LinkLog;
import jvmsupport.Screens;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.TreeMap;

/**
 * The client device of CoopDevices, a process of its own: a desktop host joined to the host device
 * by the loopback link. It says when it is in the city (the file "ready"), follows the host into
 * its two co-op battles, mirrors each to the win screen and checks its save against the host's
 * loot, then says it is done (the file "done") and ends.
 * Once each of its battles runs (a co-op one has reported its hero, STARTG) the file "battleN"
 * says so, N counting from 0.
 * With "choose" it first follows the host's mission choice: the hero selection that the host's
 * ESG opens gets the client's hero and its confirm by taps; the host's battle, its hero too, then
 * shows in that one up to the win screen.
 * Arguments: package root, writable directory, the link's port file, the folder of the files,
 * optionally "choose".
 */
public final class CoopClient {
    private static final long WAIT_NANOS = 150_000_000_000L;
    private static final int REPLAYS = 2;
    private static final int SELECTION = 11;
    private static final String HERO = "1003";

    /** What the client saw of one co-op battle. */
    private static final class Round {
        final Map<String, Long> before = new TreeMap<>();
        final Map<String, Long> after = new TreeMap<>();
        String heroes = "-";
        String win = "-";
        int steered;
        int enemies;
        long winCoins;
    }

    private CoopClient() {
    }

    public static void main(String[] args) throws Exception {
        Path signals = Path.of(args[3]);
        boolean choose = args.length > 4 && args[4].equals("choose");
        int first = choose ? 1 : 0;
        int count = first + REPLAYS;
        long deadline = System.nanoTime() + WAIT_NANOS;
        Round[] rounds = new Round[count];
        for (int r = 0; r < count; r++) {
            rounds[r] = new Round();
        }
        Presses taps = new Presses(SELECTION, "hero" + HERO, "sure");
        boolean[] chosen = {!choose};
        String[] lineUp = {"-", "-"};
        boolean[] ready = {false};
        boolean[] mirroring = {false};
        boolean[] winShown = {false};
        int[] round = {-1};
        DesktopMain.setFrameHook(frame -> {
            if (!ready[0] && BattleProbe.inCity()) {
                ready[0] = signal(signals.resolve("ready"));
            }
            if (!chosen[0] && Screens.isOpen(SELECTION)) {
                if ("-".equals(lineUp[0])) {
                    lineUp[0] = CoopProbe.lineUp();
                }
                chosen[0] = taps.beforeFrame();
            }
            boolean mirrors = CoopProbe.mirrors();
            if (mirrors && !mirroring[0] && round[0] + 1 < count) {
                rounds[++round[0]].before.putAll(Drops.ofList(CoopProbe.saved()));
                signal(signals.resolve("battle" + round[0]));
            }
            if (mirrors) {
                Round seen = rounds[round[0]];
                seen.enemies = Math.max(seen.enemies, CoopProbe.enemies());
            }
            mirroring[0] = mirrors;
            boolean win = mirrors && Screens.isOpen(Screens.WIN);
            if (win && !winShown[0]) {
                Round seen = rounds[round[0]];
                seen.win = CoopProbe.winList();
                seen.heroes = CoopProbe.heroSide();
                seen.steered = CoopProbe.steeredHero();
                seen.after.putAll(Drops.ofList(CoopProbe.saved()));
                seen.winCoins = CoopProbe.winCoins();
                if (round[0] == 0) {
                    lineUp[1] = Screens.saved("mission_heros", "heros", "type", "1");
                }
                if (round[0] + 1 == count) {
                    DesktopMain.requestStop();
                }
            }
            winShown[0] = win;
            if (System.nanoTime() > deadline) {
                DesktopMain.requestStop();
            }
        });
        // A quiet client's host report goes with the game's log.
        int status = DesktopMain.run(new String[] {"--package", args[0], "--writable", args[1], "--link-join", args[2],
                "--library", "quovarent_jvmprobe"}, JvmCheck.isQuiet() ? System.err : System.out);
        signal(signals.resolve("done"));

        check("client: the device ran", status == 0);
        if (choose) {
            String choice = LinkLog.of("readCallback", "ESG", 0);
            check("client: the host's mission choice (ESG) opened its hero selection with the two heroes of its "
                    + "line-up taken out", choice.contains("\"ESG\":\"101\"") && lineUp[0].isEmpty(),
                    choice + " line-up " + lineUp[0]);
            // The host's hero (its 1000) follows the client's own, loaded when the host announced it.
            check("client: its taps chose one hero, saved as the line-up, and started the mission with it, which "
                    + "mirrored the host's hero and enemies", lineUp[1].equals(HERO)
                            && rounds[0].heroes.equals("1000:" + HERO + ";1000:1002;") && rounds[0].enemies > 0,
                    lineUp[1] + " " + rounds[0].heroes + " " + rounds[0].enemies);
        }
        String entered = LinkLog.of("readCallback", "ENTERG", 0);
        String second = LinkLog.of("readCallback", "ENTERG", 1);
        check("client: the host's ENTERG called it into mission 101, first before it knew the client's hero",
                entered.contains("\"MID\":\"101\",\"ROLE1\":\"1002\",\"ROLE2\":\"\"")
                        && second.contains("\"MID\":\"101\",\"ROLE1\":\"1002\",\"ROLE2\":\"1003\""),
                entered + " " + second);
        check("client: the first co-op battle mirrored the host's hero", rounds[first].heroes.equals("1000:1002;"),
                rounds[first].heroes);
        Round replay = rounds[first + 1];
        check("client: the replay mirrored both heroes and steered its own", replay.heroes.equals("1000:1002;1001:1003;")
                && replay.steered == 1001, replay.heroes + " steered " + replay.steered);
        for (int r = 0; r < count; r++) {
            Round seen = rounds[r];
            String drop = LinkLog.of("readCallback", "GD", r);
            Map<String, Long> loot = Drops.ofMessage(drop);
            Map<String, Long> granted = new TreeMap<>(loot);
            granted.merge("1", seen.winCoins, Long::sum);
            String battle = "client, battle " + (r + 1) + ": ";
            check(battle + "the host's loot arrived", !loot.isEmpty(), drop);
            check(battle + "its win screen lists the host's loot", Drops.ofList(seen.win).equals(loot), seen.win);
            check(battle + "its save holds the loot and the win's coins", Drops.growth(seen.before, seen.after)
                    .equals(granted), seen.before + " -> " + seen.after + ", expected growth " + granted);
        }
        finish();
    }

    private static boolean signal(Path file) {
        try {
            Files.writeString(file, "");
            return true;
        } catch (Exception failed) {
            JvmCheck.detail("no signal " + file + ": " + failed);
            return false;
        }
    }
}
