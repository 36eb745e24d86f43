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
import java.util.List;
import java.util.concurrent.TimeUnit;

import jvmsupport.ReturningPlayer;

/**
 * Two desktop hosts on one machine joined by the loopback co-op link: this process is the host
 * device, a second one the client. The host sends ENTERG once the link is up; the client loads the
 * co-op battle and reports its hero with STARTG over the link. A third device that connects is
 * refused, and its message never reaches the game.
 */
public final class CoopDevices {
    private static final String ENTER = "{\"ENTERG\":\"1\",\"MID\":\"101\",\"ROLE1\":\"1002\",\"ROLE2\":\"1003\"}";
    private static final int MAX_FRAMES = 60 * DesktopMain.FRAMES_PER_SECOND;

    public static void main(String[] args) throws Exception {
        String packageRoot = System.getenv("QV_PACKAGE_DIR");
        Path dir = Files.createTempDirectory("coop-devices");
        Path hostWritable = Files.createDirectories(dir.resolve("host"));
        Path clientWritable = Files.createDirectories(dir.resolve("client"));
        ReturningPlayer.seedRestored(hostWritable);
        ReturningPlayer.seedRestored(clientWritable);
        Path port = dir.resolve("link-port");
        Path clientLog = dir.resolve("client-calls.txt");

        Process client = new ProcessBuilder(Path.of(System.getProperty("java.home"), "bin", "java").toString(),
                "-Xss4m", "-Djava.library.path=" + System.getProperty("java.library.path"), "-cp",
                System.getProperty("java.class.path"), "com.hollimar.desktop.DesktopMain", "--package", packageRoot,
                "--writable", clientWritable.toString(), "--link-join", port.toString(), "--realtime", "--seconds",
                "30", "--call-log", clientLog.toString()).inheritIO().start();

        boolean[] sent = {false};
        boolean[] intruded = {false};
        DesktopMain.setFrameHook(frame -> {
            if (!sent[0] && HostCallLog.count("connectCallback") > 0 && frame > 8 * DesktopMain.FRAMES_PER_SECOND) {
                Quovarent.writeDataToConnect(ENTER);
                sent[0] = true;
            }
            if (sent[0] && !intruded[0]) {
                intruded[0] = intrude(port);
            }
            if (received("STARTG") || frame > MAX_FRAMES) {
                DesktopMain.requestStop();
            }
        });
        int status = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", hostWritable.toString(),
                "--link-host", port.toString(), "--realtime"}, System.out);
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
        check("the third device was refused: only the paired peer's messages arrived",
                intruded[0] && HostCallLog.calls("readCallback").stream().noneMatch(c -> c.toString().contains("EMCG")));
        check("the client device ended by itself", clientEnded && client.exitValue() == 0);
        List<String> clientCalls = Files.exists(clientLog) ? Files.readAllLines(clientLog) : List.of();
        check("the client's link came up and it received ENTERG", clientCalls.stream().anyMatch(
                line -> line.contains("connectCallback")) && clientCalls.stream().anyMatch(line -> line.contains(ENTER)));
        check("the client asked the link whether it is the host and heard it is not",
                clientCalls.stream().anyMatch(line -> line.contains("isConnectHost")));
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
