package com.hollimar.desktop;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.engine.GameRenderer;

import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The desktop host: loads the library, creates the surface and runs frames at 30 per second of
 * game time, headless. Prints how many frames ran.
 */
public final class DesktopMain {
    public static final int FRAMES_PER_SECOND = 30;
    private static final float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;

    private static final AtomicBoolean stopRequested = new AtomicBoolean();

    private DesktopMain() {
    }

    /** Options of one run. */
    static final class Options {
        String library = "quovarent";
        Path packageRoot = Path.of("build/package");
        Path writable = Path.of("out/writable");
        double seconds = 0;
        int width = 960;
        int height = 640;
        boolean realtime;
        Path screenshot;
        // Frame number -> the files saved right after that frame.
        java.util.TreeMap<Long, java.util.List<Path>> timedShots = new java.util.TreeMap<>();
        boolean shotFailed;
        Path callLog;
        /** Frame number -> texts typed before that frame, each followed by the return key. */
        final Map<Long, List<String>> typing = new TreeMap<>();
    }

    private static final String USAGE = String.join("\n",
            "usage: DesktopMain [options]",
            "  --package DIR          package root (default build/package)",
            "  --writable DIR         writable directory (default out/writable)",
            "  --seconds N            game time to run; 0 runs until stopped (default 0)",
            "  --size WxH             surface size in pixels (default 960x640)",
            "  --realtime             pace frames by the wall clock and pass the measured time",
            "  --screenshot FILE      save the last frame as PNG",
            "  --screenshot-at S:FILE save the frame at S seconds of game time as PNG (repeatable)",
            "  --call-log FILE        write every host request and answer to FILE at the end",
            "  --remote-settings FILE properties served as remote settings",
            "  --gift-codes FILE      properties: gift code = reward text",
            "  --cloud DIR            folder of the cloud save",
            "  --fail-purchases       every purchase fails",
            "  --offline              no network: no server time, no time windows",
            "  --language TAG         device language (for example zh-CN)",
            "  --type FRAME:TEXT      before frame FRAME, type TEXT and press return (repeatable)",
            "  --library NAME|FILE    the library to load (default quovarent)");

    public static void main(String[] args) {
        int status;
        try {
            status = run(args, System.out);
        } catch (IllegalArgumentException | IOException bad) {
            System.err.println("desktop host: " + bad.getMessage());
            System.err.println(USAGE);
            status = 2;
        }
        System.exit(status);
    }

    /** Ends a run after the current frame; safe from any thread. */
    public static void requestStop() {
        stopRequested.set(true);
    }

    /** One run; answers the process status. */
    public static int run(String[] args, PrintStream out) throws IOException {
        Options options = parse(args);
        stopRequested.set(false);
        loadLibrary(options.library);
        Files.createDirectories(options.writable);
        Quovarent.setWritableDirectory(options.writable.toAbsolutePath());
        GameRenderer.nativeSetPaths(options.packageRoot.toAbsolutePath().toString(),
                options.writable.toAbsolutePath().toString());
        GameRenderer.nativeInit(options.width, options.height);

        Thread stopOnExit = new Thread(DesktopMain::requestStop);
        Runtime.getRuntime().addShutdownHook(stopOnExit);
        long frames = runFrames(options);
        Runtime.getRuntime().removeShutdownHook(stopOnExit);

        out.println("desktop host: ran " + frames + " frames");
        if (options.callLog != null) {
            writeCallLog(options.callLog);
        }
        if (options.screenshot != null && !saveScreenshot(options.screenshot)) {
            return 3;
        }
        if (options.shotFailed) {
            return 3;
        }
        return 0;
    }

    private static long runFrames(Options options) throws IOException {
        long limit = options.seconds > 0 ? Math.round(options.seconds * FRAMES_PER_SECOND) : Long.MAX_VALUE;
        long frames = 0;
        long last = System.nanoTime();
        while (frames < limit && !stopRequested.get()) {
            float delta = FRAME_SECONDS;
            if (options.realtime) {
                long next = last + (long) (FRAME_SECONDS * 1e9);
                sleepUntil(next);
                long now = System.nanoTime();
                delta = (now - last) / 1e9f;
                last = now;
            }
            AnswerQueue.runFrame();
            type(options.typing.getOrDefault(frames, List.of()));
            GameRenderer.nativeRender(delta);
            frames++;
            for (Path shot : options.timedShots.getOrDefault(frames, java.util.List.of())) {
                options.shotFailed |= !saveScreenshot(shot);
            }
        }
        return frames;
    }

    private static void type(List<String> texts) {
        for (String text : texts) {
            GameRenderer.nativeInsertText(text);
            GameRenderer.nativeFinishInput();
        }
    }

    private static void sleepUntil(long nanoTime) throws IOException {
        long wait = nanoTime - System.nanoTime();
        if (wait > 0) {
            try {
                Thread.sleep(wait / 1_000_000, (int) (wait % 1_000_000));
            } catch (InterruptedException interrupted) {
                Thread.currentThread().interrupt();
                requestStop();
            }
        }
    }

    private static boolean saveScreenshot(Path file) {
        try {
            if (GameRenderer.nativeSaveScreenshot(file.toAbsolutePath().toString())) {
                return true;
            }
            System.err.println("desktop host: the screenshot " + file + " could not be saved");
        } catch (UnsatisfiedLinkError missing) {
            System.err.println("desktop host: this library cannot save screenshots yet");
        }
        return false;
    }

    private static void writeCallLog(Path file) throws IOException {
        StringBuilder text = new StringBuilder();
        for (HostCallLog.Call call : HostCallLog.calls()) {
            text.append(call).append('\n');
        }
        if (file.getParent() != null) {
            Files.createDirectories(file.getParent());
        }
        Files.writeString(file, text, StandardCharsets.UTF_8);
    }

    private static void loadLibrary(String library) {
        if (library.contains("/")) {
            System.load(Path.of(library).toAbsolutePath().toString());
        } else {
            System.loadLibrary(library);
        }
    }

    static Options parse(String[] args) throws IOException {
        Options options = new Options();
        for (int i = 0; i < args.length; i++) {
            String option = args[i];
            switch (option) {
                case "--realtime" -> options.realtime = true;
                case "--fail-purchases" -> Sandbox.setFailPurchases(true);
                case "--offline" -> Sandbox.setNetwork(false);
                default -> {
                    if (i + 1 >= args.length) {
                        throw new IllegalArgumentException("unknown option or missing value: " + option);
                    }
                    parseValue(options, option, args[++i]);
                }
            }
        }
        return options;
    }

    private static void parseValue(Options options, String option, String value) throws IOException {
        switch (option) {
            case "--package" -> options.packageRoot = Path.of(value);
            case "--writable" -> options.writable = Path.of(value);
            case "--seconds" -> options.seconds = number(option, value);
            case "--size" -> parseSize(options, value);
            case "--screenshot" -> options.screenshot = Path.of(value);
            case "--screenshot-at" -> parseTimedShot(options, value);
            case "--call-log" -> options.callLog = Path.of(value);
            case "--remote-settings" -> Sandbox.loadRemoteSettings(Path.of(value));
            case "--gift-codes" -> Sandbox.loadGiftCodes(Path.of(value));
            case "--cloud" -> Sandbox.setCloudDirectory(Path.of(value).toAbsolutePath());
            case "--language" -> System.setProperty(GameRenderer.LANGUAGE_PROPERTY, value);
            case "--library" -> options.library = value;
            case "--type" -> parseTyping(options, value);
            default -> throw new IllegalArgumentException("unknown option: " + option);
        }
    }

    private static void parseTimedShot(Options options, String value) {
        int colon = value.indexOf(':');
        if (colon <= 0 || colon == value.length() - 1) {
            throw new IllegalArgumentException("--screenshot-at wants SECONDS:FILE, not " + value);
        }
        long frame = Math.max(1, Math.round(number("--screenshot-at", value.substring(0, colon)) * FRAMES_PER_SECOND));
        options.timedShots.computeIfAbsent(frame, f -> new java.util.ArrayList<>()).add(Path.of(value.substring(colon + 1)));
    }

    private static double number(String option, String value) {
        try {
            double number = Double.parseDouble(value);
            if (number < 0 || Double.isNaN(number) || Double.isInfinite(number)) {
                throw new NumberFormatException();
            }
            return number;
        } catch (NumberFormatException bad) {
            throw new IllegalArgumentException(option + " needs a number of at least 0, not " + value);
        }
    }

    private static void parseTyping(Options options, String value) {
        int colon = value.indexOf(':');
        long frame = colon > 0 ? pixels(value.substring(0, colon)) : -1;
        if (frame < 0 || colon + 1 == value.length()) {
            throw new IllegalArgumentException("--type needs FRAME:TEXT, not " + value);
        }
        options.typing.computeIfAbsent(frame, key -> new ArrayList<>()).add(value.substring(colon + 1));
    }

    private static void parseSize(Options options, String value) {
        String[] parts = value.toLowerCase(Locale.ROOT).split("x");
        int width = parts.length == 2 ? pixels(parts[0]) : -1;
        int height = parts.length == 2 ? pixels(parts[1]) : -1;
        if (width <= 0 || height <= 0) {
            throw new IllegalArgumentException("--size needs WIDTHxHEIGHT, not " + value);
        }
        options.width = width;
        options.height = height;
    }

    /** -1 when the text is not a whole number of at least 0. */
    private static int pixels(String text) {
        try {
            return Integer.parseInt(text);
        } catch (NumberFormatException bad) {
            return -1;
        }
    }
}
