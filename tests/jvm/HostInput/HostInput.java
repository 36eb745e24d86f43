import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;
import com.hollimar.desktop.HostCallLog;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * Scripted input of the desktop host reaching a fixture screen of the probe library: taps and
 * drags from the command line and from a script file, in design points and in surface pixels,
 * and the back key's answers.
 */
public final class HostInput {
    private static Path writable;
    private static String packageRoot;

    private static int run(String... options) throws Exception {
        List<String> args = new java.util.ArrayList<>(List.of("--package", packageRoot, "--writable",
                writable.toString(), "--library", "quovarent_jvmprobe"));
        args.addAll(List.of(options));
        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        return DesktopMain.run(args.toArray(new String[0]), new PrintStream(printed, true, StandardCharsets.UTF_8));
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        writable = Files.createTempDirectory("host-input");
        packageRoot = System.getenv().getOrDefault("QV_PACKAGE_DIR", writable.toString());
        DesktopMain.setFrameHook(frame -> {
            if (frame == 0) {
                InputProbe.showTouchFixture();
            }
        });

        Path script = writable.resolve("walk.txt");
        Files.writeString(script, String.join("\n",
                "# a walk through the fixture",
                "tap 6:640,360px",
                "",
                "drag 8:100,100:300,200:4",
                "back 20"), StandardCharsets.UTF_8);
        HostCallLog.clear();
        int status = run("--size", "1280x720", "--seconds", "1", "--tap", "3:480,320", "--input", script.toString());
        String log = InputProbe.touchLog();
        System.out.println("  touches: " + log);

        // 1280x720 shows the design area 1137.8x640 at 1.125 pixels per point.
        check("a tap in design points arrives there, lifted the next frame (status " + status + ")",
                log.startsWith("began 1 480.0,320.0 @3;ended 1 480.0,320.0 @4;"));
        check("a tap in surface pixels arrives at their design point",
                log.contains("began 2 568.9,320.0 @6;ended 2 568.9,320.0 @7;"));
        check("a drag moves one step a frame along its line and is lifted the frame after", log.endsWith(
                "began 3 100.0,100.0 @8;moved 3 150.0,125.0 @9;moved 3 200.0,150.0 @10;"
                + "moved 3 250.0,175.0 @11;moved 3 300.0,200.0 @12;ended 3 300.0,200.0 @13;"));
        check("the back key asks the game's first-press handler, then shows the exit message",
                answered("onBackDownCall") == 1 && answered("exitMessageCallback") == 1
                        && answered("OnClickBackKeyDouble") == 0);

        HostCallLog.clear();
        run("--seconds", "3", "--back", "10", "--back", "50", "--back", "200");
        check("a second unhandled press within two seconds is the double press",
                answered("onBackDownCall") == 2 && answered("exitMessageCallback") == 1
                        && answered("OnClickBackKeyDouble") == 1);

        check("script lines that do not parse end the run and name their line", () -> {
            String[][] bad = {{"tap 6:1,2", "tapp 6:1,2"}, {"drag 1:1,1:2,2:0"}, {"# fine", "back soon"},
                {"tap 3:1,2px,3"}, {"drag 1:1,1:2,2px:3"}, {"clock-jump 5:1y"}};
            for (String[] lines : bad) {
                Files.writeString(script, String.join("\n", lines), StandardCharsets.UTF_8);
                try {
                    run("--input", script.toString());
                    return false;
                } catch (IllegalArgumentException refused) {
                    System.out.println("  refused: " + refused.getMessage());
                    if (!refused.getMessage().startsWith(script + ":" + lines.length + ": ")) {
                        return false;
                    }
                }
            }
            return true;
        });
        finish();
    }

    private static long answered(String method) {
        return HostCallLog.calls(method).stream()
                .filter(call -> call.kind() == HostCallLog.Kind.ANSWER && call.delivered()).count();
    }
}
