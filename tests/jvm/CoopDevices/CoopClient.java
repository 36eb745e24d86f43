import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.TreeMap;

/**
 * The client device of CoopDevices, a process of its own: a desktop host joined to the host device
 * by the loopback link. It says when it is in the city (the file "ready"), follows the host into
 * its two co-op battles, mirrors each to the win screen and checks its save against the host's
 * loot, then says it is done (the file "done") and ends.
 * Arguments: package root, writable directory, the link's port file, the folder of the two files.
 */
public final class CoopClient {
    private static final long WAIT_NANOS = 150_000_000_000L;
    private static final int ROUNDS = 2;

    /** What the client saw of one co-op battle. */
    private static final class Round {
        final Map<String, Long> before = new TreeMap<>();
        final Map<String, Long> after = new TreeMap<>();
        String heroes = "-";
        String win = "-";
        int steered;
        long winCoins;
    }

    private CoopClient() {
    }

    public static void main(String[] args) throws Exception {
        Path signals = Path.of(args[3]);
        long deadline = System.nanoTime() + WAIT_NANOS;
        Round[] rounds = {new Round(), new Round()};
        boolean[] ready = {false};
        boolean[] mirroring = {false};
        boolean[] winShown = {false};
        int[] round = {-1};
        DesktopMain.setFrameHook(frame -> {
            if (!ready[0] && BattleProbe.inCity()) {
                ready[0] = signal(signals.resolve("ready"));
            }
            boolean mirrors = CoopProbe.mirrors();
            if (mirrors && !mirroring[0] && round[0] + 1 < ROUNDS) {
                rounds[++round[0]].before.putAll(Drops.ofList(CoopProbe.saved()));
            }
            mirroring[0] = mirrors;
            boolean win = mirrors && BattleProbe.isOpen(41);
            if (win && !winShown[0]) {
                Round seen = rounds[round[0]];
                seen.win = CoopProbe.winList();
                seen.heroes = CoopProbe.heroSide();
                seen.steered = CoopProbe.steeredHero();
                seen.after.putAll(Drops.ofList(CoopProbe.saved()));
                seen.winCoins = CoopProbe.winCoins();
                if (round[0] + 1 == ROUNDS) {
                    DesktopMain.requestStop();
                }
            }
            winShown[0] = win;
            if (System.nanoTime() > deadline) {
                DesktopMain.requestStop();
            }
        });
        int status = DesktopMain.run(new String[] {"--package", args[0], "--writable", args[1], "--link-join", args[2],
                "--library", "quovarent_jvmprobe"}, System.out);
        signal(signals.resolve("done"));

        check("client: the device ran", status == 0);
        String first = LinkLog.of("readCallback", "ENTERG", 0);
        String second = LinkLog.of("readCallback", "ENTERG", 1);
        check("client: the host's ENTERG called it into mission 101, first before it knew the client's hero",
                first.contains("\"MID\":\"101\",\"ROLE1\":\"1002\",\"ROLE2\":\"\"")
                        && second.contains("\"MID\":\"101\",\"ROLE1\":\"1002\",\"ROLE2\":\"1003\""), first + " " + second);
        check("client: the first battle mirrored the host's hero", rounds[0].heroes.equals("1000:1002;"), rounds[0].heroes);
        check("client: the replay mirrored both heroes and steered its own", rounds[1].heroes.equals("1000:1002;1001:1003;")
                && rounds[1].steered == 1001, rounds[1].heroes + " steered " + rounds[1].steered);
        for (int r = 0; r < ROUNDS; r++) {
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
            System.out.println("  no signal " + file + ": " + failed);
            return false;
        }
    }
}
