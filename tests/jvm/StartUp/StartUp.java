import com.hollimar.Quovarent.VideoHelper;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.engine.GameRenderer;
import jvmsupport.ReturningPlayer;

import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The start of the game across the JNI boundary: load hook, native initialisation, intro, root
 * scene, lifecycle. Each start is its own JVM (the intro runs once per process); a second start
 * shares the first one's writable directory.
 */
public final class StartUp {
    private static final float FRAME = 1.0f / 30;
    private static final String PATHS = "ui|uiPng|data|data/db|sound|sound/mission|sound/role/UI|test|scene|"
            + "data/scene|data/role|skill_icon|ui/mission|ui/recharge|ui/endmodeUI|ui/endmodeUI/Country|ui/FreeReward|"
            + "newRes|newRes/ui|newRes/ui/hero_res|newRes/ui/endless|newRes/ui/libao|newRes/ui/shop|newRes/ui/arena|"
            + "newRes/ui/GeneralMaterial|newRes/ui2|newRes/ui/adMode|pack_android/roleanimate|"
            + "pack_android/data/scene_res|pack_android/shaders|pack_android/items|";
    private static int passed;
    private static int failed;

    private interface Check {
        boolean run() throws Exception;
    }

    private static void check(String name, Check check) {
        boolean ok;
        try {
            ok = check.run();
        } catch (Throwable thrown) {
            System.out.println("  threw " + thrown);
            ok = false;
        }
        System.out.println((ok ? "PASS " : "FAIL ") + name);
        if (ok) {
            passed++;
        } else {
            failed++;
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length == 0) {
            drive();
            return;
        }
        System.loadLibrary("quovarent_jvmprobe");
        String packageRoot = System.getenv().getOrDefault("QV_PACKAGE_DIR", args[1]);
        GameRenderer.nativeSetPaths(packageRoot, args[1]);
        switch (args[0]) {
        case "first" -> firstStart();
        case "second" -> secondStart();
        default -> videoNeverCompletes();
        }
        System.out.println(passed + " passed, " + failed + " failed");
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(FRAME);
        }
    }

    private static boolean framesUntil(Check condition, int max) throws Exception {
        for (int i = 0; i < max; i++) {
            if (condition.run()) {
                return true;
            }
            frames(1);
        }
        return condition.run();
    }

    private static boolean near(float value, float expected) {
        return Math.abs(value - expected) < 0.01f;
    }

    private static void firstStart() throws Exception {
        check("the load hook reports JNI 1.4", () -> StartUpProbe.onLoadVersion() == 0x00010004);
        check("1280x720 gives the design size 1137.78x640", () -> {
            GameRenderer.nativeInit(1280, 720);
            float[] design = StartUpProbe.designSize();
            return near(design[0], 1137.78f) && design[1] == 640;
        });
        check("the 31 search paths in order", () -> PATHS.equals(StartUpProbe.searchPaths()));
        check("the logo shows for 1.5 s", () -> {
            frames(44);
            boolean logoStill = StartUpProbe.stage().equals("intro+logo") && VideoHelper.starts == 0;
            frames(2);
            return logoStill && VideoHelper.starts == 1;
        });
        check("the intro key is stored before playback", () -> VideoHelper.keyAtStart == 1);
        check("playback removes the logo, completion hands over to the root scene", () -> {
            frames(2);
            boolean logoGone = StartUpProbe.stage().equals("intro") && !StartUpProbe.introFinished();
            return logoGone && framesUntil(() -> StartUpProbe.stage().equals("root"), 20)
                    && StartUpProbe.introFinished();
        });
        check("the root scene reaches the main city", () ->
                StartUpProbe.gameStatus() == 1 && framesUntil(StartUpProbe::inCity, 300));
        check("a GL-context recreation posts its notification and keeps the state", () -> {
            StartUpProbe.watch("event_come_to_foreground");
            GameRenderer.nativeInit(1280, 720);
            frames(3);
            return StartUpProbe.posted("event_come_to_foreground") == 1 && StartUpProbe.stage().equals("root")
                    && StartUpProbe.gameStatus() == 1 && StartUpProbe.inCity() && VideoHelper.starts == 1;
        });
        check("background posts its notification, stops the frames and pauses the music", () -> {
            StartUpProbe.watch("EVENT_COME_TO_BACKGROUND_GAME");
            GameRenderer.nativeOnPause();
            return StartUpProbe.posted("EVENT_COME_TO_BACKGROUND_GAME") == 1 && !StartUpProbe.animating()
                    && !StartUpProbe.music().endsWith(":playing");
        });
        check("foreground in the city restarts the frames and plays mainbg.mp3", () -> {
            StartUpProbe.watch("EVENT_COME_TO_FOREGROUND_GAME");
            StartUpProbe.stopMusic();
            GameRenderer.nativeOnResume();
            return StartUpProbe.posted("EVENT_COME_TO_FOREGROUND_GAME") == 1 && StartUpProbe.animating()
                    && StartUpProbe.music().equals("mainbg.mp3:playing");
        });
    }

    private static void secondStart() throws Exception {
        check("1024x768 gives the design size 960x720", () -> {
            GameRenderer.nativeInit(1024, 768);
            float[] design = StartUpProbe.designSize();
            return design[0] == 960 && design[1] == 720;
        });
        check("a second start goes from the logo straight to the root scene", () -> {
            frames(44);
            boolean logo = StartUpProbe.stage().equals("intro+logo");
            frames(3);
            return logo && StartUpProbe.stage().equals("root") && VideoHelper.starts == 0;
        });
    }

    private static void videoNeverCompletes() throws Exception {
        GameRenderer.nativeInit(960, 640);
        check("foreground during the intro starts no music", () -> {
            frames(10);
            GameRenderer.nativeOnPause();
            GameRenderer.nativeOnResume();
            return StartUpProbe.music().isEmpty();
        });
        check("a video that never completes ends after 36 s", () -> {
            frames(36 + 36 * 30 - 5);
            boolean stillPlaying = VideoHelper.starts == 1 && StartUpProbe.stage().equals("intro");
            frames(10);
            return stillPlaying && StartUpProbe.stage().equals("root");
        });
        check("a fresh install starts in the first guided battle", () -> StartUpProbe.gameStatus() == 6);
    }

    // Runs each start in its own JVM with this one's class path and library path.
    private static void drive() throws Exception {
        Path shared = Files.createTempDirectory("startup-first");
        Path fresh = Files.createTempDirectory("startup-safety");
        // The first two starts follow a player who had the game before into the city; the last
        // one is a fresh install.
        ReturningPlayer.seed(shared);
        runStart("first", shared, false);
        runStart("second", shared, false);
        runStart("safety", fresh, true);
        System.out.println(passed + " passed, " + failed + " failed");
    }

    private static void runStart(String phase, Path writable, boolean videoNever) throws Exception {
        List<String> command = new ArrayList<>();
        command.add(System.getProperty("java.home") + File.separator + "bin" + File.separator + "java");
        command.add("-Xss4m");
        command.add("-Djava.library.path=" + System.getProperty("java.library.path"));
        if (videoNever) {
            command.add("-Dstartup.video=never");
        }
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add("StartUp");
        command.add(phase);
        command.add(writable.toString());
        Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
        boolean closed = false;
        try (BufferedReader lines = new BufferedReader(
                new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8))) {
            String line;
            while ((line = lines.readLine()) != null) {
                if (line.startsWith("PASS ")) {
                    passed++;
                    System.out.println(line);
                } else if (line.startsWith("FAIL ")) {
                    failed++;
                    System.out.println(line);
                } else if (line.matches("\\d+ passed, \\d+ failed")) {
                    closed = true;
                } else if (line.startsWith("  ")) {
                    System.out.println(line);
                }
            }
        }
        int status = process.waitFor();
        if (status != 0 || !closed) {
            failed++;
            System.out.println("FAIL the " + phase + " start ended with status " + status);
        }
    }
}
