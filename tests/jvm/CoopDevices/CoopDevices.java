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

import jvmsupport.ReturningPlayer;

/**
 * Two desktop hosts on one machine play one co-op mission over the loopback link: this process is
 * the host device, CoopClient the client in a process of its own. Once the client is in the city
 * the host calls it in (ENTERG, as its win screen's replay would); the client loads, reports its
 * hero (STARTG), which the first battle after connecting does not seat yet; the host's auto pilot
 * wins with a fixed seed and clock, its win screen sends the loot (GD), and the client's win screen and save take it.
 * A third device that connects is refused, and its message never reaches the game.
 */
public final class CoopDevices {
    private static final long WAIT_NANOS = 150_000_000_000L;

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

        Process client = new ProcessBuilder(Path.of(System.getProperty("java.home"), "bin", "java").toString(),
                "-Xss4m", "-Djava.library.path=" + System.getProperty("java.library.path"), "-cp",
                System.getProperty("java.class.path"), "CoopClient", packageRoot, clientWritable.toString(),
                port.toString(), dir.toString()).inheritIO().start();

        long deadline = System.nanoTime() + WAIT_NANOS;
        boolean[] called = {false};
        boolean[] intruded = {false};
        String[] heroes = {"-"};
        String[] win = {"-"};
        int[] result = {0};
        DesktopMain.setFrameHook(frame -> {
            if (!called[0] && BattleProbe.inCity() && HostCallLog.count("connectCallback") > 0
                    && Files.exists(dir.resolve("ready"))) {
                CoopProbe.hostGame("101", 1, "1002");
                BattleProbe.drive("");
                called[0] = true;
            }
            if (called[0] && !intruded[0]) {
                intruded[0] = intrude(port);
            }
            if (called[0] && result[0] == 0 && BattleProbe.running()) {
                if ("-".equals(heroes[0])) {
                    heroes[0] = CoopProbe.heroSide();
                }
                BattleProbe.beforeFrame();
                result[0] = BattleProbe.result();
            }
            if (result[0] != 0 && "-".equals(win[0]) && BattleProbe.isOpen(41)) {
                win[0] = CoopProbe.winList();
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
        check("the host's auto pilot won and its win screen lists the loot", result[0] == 1 && !"-".equals(win[0])
                && !Drops.ofList(win[0]).isEmpty(), result[0] + " " + win[0]);
        String drop = LinkLog.last("writeDataToConnect", "GD");
        check("the host's win screen sent the client what it lists", Drops.ofList(win[0]).equals(Drops.ofMessage(drop)),
                win[0] + " vs " + drop);
        check("the third device was refused: only the paired peer's messages arrived",
                intruded[0] && HostCallLog.calls("readCallback").stream().noneMatch(c -> c.toString().contains("EMCG")));
        check("the client device ended by itself with its checks passed", clientEnded && client.exitValue() == 0);
        finish();
    }

    private static boolean received(String part) {
        return HostCallLog.calls("readCallback").stream().anyMatch(call -> call.toString().contains(part));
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
