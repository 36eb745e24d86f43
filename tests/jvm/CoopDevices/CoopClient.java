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
 * the co-op battle, mirrors it to the win screen and checks its save against the host's loot, then
 * says it is done (the file "done") and ends.
 * Arguments: package root, writable directory, the link's port file, the folder of the two files.
 */
public final class CoopClient {
    private static final long WAIT_NANOS = 150_000_000_000L;

    private CoopClient() {
    }

    public static void main(String[] args) throws Exception {
        Path signals = Path.of(args[3]);
        long deadline = System.nanoTime() + WAIT_NANOS;
        boolean[] ready = {false};
        String[] mirrored = {""};
        String[] win = {"-"};
        Map<String, Long> before = new TreeMap<>();
        Map<String, Long> after = new TreeMap<>();
        long[] winCoins = {0};
        DesktopMain.setFrameHook(frame -> {
            if (!ready[0] && BattleProbe.inCity()) {
                ready[0] = signal(signals.resolve("ready"));
            }
            if (CoopProbe.mirrors() && before.isEmpty()) {
                before.putAll(Drops.ofList(CoopProbe.saved()));
            }
            if (mirrored[0].isEmpty() && CoopProbe.mirrors()) {
                mirrored[0] = CoopProbe.heroSide();
            }
            if (!before.isEmpty() && BattleProbe.isOpen(41)) {
                win[0] = CoopProbe.winList();
                after.putAll(Drops.ofList(CoopProbe.saved()));
                winCoins[0] = CoopProbe.winCoins();
                DesktopMain.requestStop();
            }
            if (System.nanoTime() > deadline) {
                DesktopMain.requestStop();
            }
        });
        int status = DesktopMain.run(new String[] {"--package", args[0], "--writable", args[1], "--link-join", args[2],
                "--library", "quovarent_jvmprobe"}, System.out);
        signal(signals.resolve("done"));

        String enter = LinkLog.last("readCallback", "ENTERG");
        String drop = LinkLog.last("readCallback", "GD");
        Map<String, Long> loot = Drops.ofMessage(drop);
        Map<String, Long> granted = new TreeMap<>(loot);
        granted.merge("1", winCoins[0], Long::sum);
        check("client: the device ran", status == 0);
        check("client: the host's ENTERG called it into mission 101 with the host's hero",
                enter.contains("\"MID\":\"101\",\"ROLE1\":\"1002\""), enter);
        check("client: its battle mirrored the host's hero", mirrored[0].equals("1000:1002;"), mirrored[0]);
        check("client: the host's loot arrived", !loot.isEmpty(), drop);
        check("client: its win screen lists the host's loot", Drops.ofList(win[0]).equals(loot), win[0]);
        check("client: its save holds the loot and the win's coins", Drops.growth(before, after).equals(granted),
                before + " -> " + after + ", expected growth " + granted);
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
