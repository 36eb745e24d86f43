import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** The desktop host's main with the shipped library: frames of game time, options, its log. */
public final class DesktopHost {
    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("desktop-host");
        String packageRoot = System.getenv().getOrDefault("QV_PACKAGE_DIR", writable.toString());

        check("two seconds of game time are 60 frames, typed text reaches the library", () -> {
            ByteArrayOutputStream printed = new ByteArrayOutputStream();
            Path callLog = writable.resolve("logs/calls.txt");
            int status = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.toString(),
                    "--seconds", "2", "--size", "1280x720", "--call-log", callLog.toString(),
                    "--type", "3:H\u00e9 \u4e2d", "--type", "3:again"},
                    new PrintStream(printed, true, StandardCharsets.UTF_8));
            String text = printed.toString(StandardCharsets.UTF_8);
            System.out.print("  " + text);
            return status == 0 && text.contains("ran 60 frames") && Files.exists(callLog);
        });
        check("a stop request ends an open-ended run", () -> {
            Thread stopper = new Thread(() -> {
                try {
                    Thread.sleep(200);
                } catch (InterruptedException ignored) {
                    Thread.currentThread().interrupt();
                }
                DesktopMain.requestStop();
            });
            stopper.start();
            ByteArrayOutputStream printed = new ByteArrayOutputStream();
            int status = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.toString(),
                    "--realtime"}, new PrintStream(printed, true, StandardCharsets.UTF_8));
            stopper.join();
            return status == 0 && printed.toString(StandardCharsets.UTF_8).matches("(?s).*ran [1-9][0-9]* frames.*");
        });
        check("bad options are refused", () -> {
            for (String[] bad : new String[][] {{"--seconds", "-1"}, {"--size", "12"}, {"--unknown"}, {"--package"},
                    {"--type", "hello"}, {"--type", "3:"}, {"--type", "-1:x"}, {"--tap", "3:1"}, {"--tap", "x:1,2"},
                    {"--drag", "3:1,1:2,2"}, {"--back", "-2"}, {"--clock-jump", "3:soon"}, {"--server-time", "noon"},
                    {"--time-zone", "Mars/Base"}, {"--user", ""}, {"--purchase", "gem:type=2"},
                    {"--videos", "ok,maybe"}, {"--ad-fail", "popup"}, {"--ad-reward", "mark"}}) {
                try {
                    DesktopMain.run(bad, System.out);
                    return false;
                } catch (IllegalArgumentException expected) {
                    System.out.println("  refused: " + expected.getMessage());
                }
            }
            return true;
        });

        check("a script line that does not parse ends the program with status 2, naming the line", () -> {
            Path script = writable.resolve("bad-script.txt");
            Files.writeString(script, "tap 3:480,320\ndrag 5:1,1:2,2:three\n", StandardCharsets.UTF_8);
            Process host = new ProcessBuilder(Path.of(System.getProperty("java.home"), "bin", "java").toString(),
                    "-cp", System.getProperty("java.class.path"), "com.hollimar.desktop.DesktopMain", "--input",
                    script.toString()).redirectErrorStream(true).start();
            String said = new String(host.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
            int status = host.waitFor();
            System.out.println("  " + said.lines().findFirst().orElse(""));
            return status == 2 && said.startsWith("desktop host: " + script + ":2: ");
        });

        finish();
    }
}
