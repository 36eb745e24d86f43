import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.desktop.DesktopMain;
import com.hollimar.desktop.HostCallLog;

import java.io.OutputStream;
import java.net.InetAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;

import jvmsupport.GameFrames;
import jvmsupport.JavaProcess;
import jvmsupport.LinkLog;
import jvmsupport.ReturningPlayer;
import jvmsupport.Screens;

/**
 * Two desktop hosts on one machine play a co-op mission over the loopback link: this process is
 * the host device, CoopClient the client in a process of its own. Once the client is in the city
 * the host calls it in (ENTERG, as its win screen's replay would); the client loads and reports its
 * hero (STARTG), which the first battle after connecting does not seat yet. The host's auto pilot
 * wins with a fixed seed and clock, its win screen sends the loot (GD), and the client's win screen
 * and save take it. The host's player then presses replay: now the client's hero takes the second
 * seat, and the mission is won and its loot taken on both devices again.
 * A third device that connects is refused, and its message never reaches the game.
 */
public final class CoopDevices {
    private static final long WAIT_NANOS = 150_000_000_000L;
    /** Frames the win screen shows before the host's player presses replay (it pops in first). */
    private static final int SHOW_FRAMES = 45;

    private CoopDevices() {
    }

    public static void main(String[] args) throws Exception {
        String packageRoot = System.getenv("QV_PACKAGE_DIR");
        Path dir = Files.createTempDirectory("coop-devices");
        Path hostWritable = Files.createDirectories(dir.resolve("host"));
        Path clientWritable = Files.createDirectories(dir.resolve("client"));
        ReturningPlayer.seedRestored(hostWritable);
        ReturningPlayer.seedRestored(clientWritable);
        Path port = dir.resolve("link-port");

        Process client = JavaProcess.start("CoopClient", packageRoot, clientWritable.toString(), port.toString(),
                dir.toString());

        long deadline = System.nanoTime() + WAIT_NANOS;
        boolean[] intruded = {false};
        String[] heroes = {"-", "-"};
        String[] win = {"-", "-"};
        int[] result = {0, 0};
        // 0 waits for the client, 1 fights, 2 shows the win screen, 3 waits for the replay to load.
        int[] phase = {0};
        int[] round = {0};
        long[] shownAt = {0};
        float[][] replay = {null};
        DesktopMain.setFrameHook(frame -> {
            if (phase[0] == 0 && BattleProbe.inCity() && HostCallLog.count("connectCallback") > 0
                    && Files.exists(dir.resolve("ready"))) {
                CoopProbe.hostGame("101", 1, "1002");
                BattleProbe.drive("");
                phase[0] = 1;
            }
            if (phase[0] > 0 && !intruded[0]) {
                intruded[0] = intrude(port);
            }
            if (phase[0] == 3 && !BattleProbe.running()) {
                phase[0] = 1;
            }
            if (phase[0] == 1 && BattleProbe.running()) {
                if ("-".equals(heroes[round[0]])) {
                    heroes[round[0]] = CoopProbe.heroSide();
                }
                BattleProbe.beforeFrame();
                if (Screens.isOpen(Screens.WIN)) {
                    win[round[0]] = CoopProbe.winList();
                    result[round[0]] = BattleProbe.result();
                    shownAt[0] = frame;
                    phase[0] = 2;
                }
            }
            if (phase[0] == 2 && round[0] == 0) {
                replay(frame - shownAt[0], replay);
                if (frame - shownAt[0] > SHOW_FRAMES) {
                    BattleProbe.drive("");
                    round[0] = 1;
                    phase[0] = 3;
                }
            }
            if (Files.exists(dir.resolve("done")) || System.nanoTime() > deadline) {
                DesktopMain.requestStop();
            }
        });
        int status = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", hostWritable.toString(),
                "--link-host", port.toString(), "--library", "quovarent_jvmprobe"}, System.out);
        DesktopMain.setFrameHook(null);
        Quovarent.disAppConnect();
        boolean clientEnded = client.waitFor(60, TimeUnit.SECONDS);
        if (!clientEnded) {
            client.destroyForcibly();
        }

        check("the host device ran", status == 0);
        check("the link came up on the host device", HostCallLog.count("connectCallback") == 1);
        check("the host device asked the link whether it is the host", HostCallLog.count("isConnectHost") > 0);
        check("the client loaded the co-op battle and reported its hero over the link", received("STARTG\":\"1003"),
                String.valueOf(HostCallLog.calls("readCallback")));
        check("the first battle after connecting has the host's hero alone: the client's was not known yet",
                heroes[0].equals("1000:1002;"), heroes[0]);
        check("the replay called the client in with its hero, which took the second seat",
                LinkLog.of("writeDataToConnect", "ENTERG", 1).contains("\"ROLE2\":\"1003\"")
                        && heroes[1].equals("1000:1002;1001:1003;"), heroes[1]);
        for (int r = 0; r < 2; r++) {
            String battle = "battle " + (r + 1) + ": ";
            String drop = LinkLog.of("writeDataToConnect", "GD", r);
            check(battle + "the host's auto pilot won and its win screen lists the loot", result[r] == 1
                    && !Drops.ofList(win[r]).isEmpty(), result[r] + " " + win[r]);
            check(battle + "the host's win screen sent the client what it lists",
                    Drops.ofList(win[r]).equals(Drops.ofMessage(drop)), win[r] + " vs " + drop);
        }
        check("the third device was refused: only the paired peer's messages arrived",
                intruded[0] && HostCallLog.calls("readCallback").stream().noneMatch(c -> c.toString().contains("EMCG")));
        check("the client device ended by itself with its checks passed", clientEnded && client.exitValue() == 0);
        finish();
    }

    private static boolean received(String part) {
        return HostCallLog.calls("readCallback").stream().anyMatch(call -> call.toString().contains(part));
    }

    /** The press on the win screen's replay button: the finger down one frame, up the next. */
    private static void replay(long shown, float[][] at) {
        if (shown == SHOW_FRAMES - 1) {
            at[0] = CoopProbe.replayAt();
            GameFrames.press(1, at[0]);
        } else if (shown == SHOW_FRAMES) {
            GameFrames.release(1, at[0]);
        }
    }

    /** A device that is not the paired peer connects and sends a message; true once it tried. */
    private static boolean intrude(Path port) {
        try (Socket stranger = new Socket(InetAddress.getLoopbackAddress(),
                Integer.parseInt(Files.readString(port, StandardCharsets.UTF_8).trim()))) {
            OutputStream out = stranger.getOutputStream();
            out.write("{\"EMCG\":\"1\"}\n".getBytes(StandardCharsets.UTF_8));
            out.flush();
            return true;
        } catch (Exception refused) {
            return true;
        }
    }
}
