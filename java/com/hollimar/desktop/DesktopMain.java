package com.hollimar.desktop;

import com.hollimar.engine.GameRenderer;

import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The desktop host: loads the library, creates the surface and runs frames at 30 per second of
 * game time, headless or in a window. Before each frame, on the engine's thread, in this order:
 * the clock's jumps, the scripted input, the window's input, the frame hook, the due answers.
 * Prints how many frames ran.
 */
public final class DesktopMain {
    public static final int FRAMES_PER_SECOND = 30;
    private static final float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;
    // How much longer than --seconds a run goes on for a --screenshot-on picture still waiting.
    private static final long SCREEN_WAIT_FRAMES = 60L * FRAMES_PER_SECOND;

    /** Test code run on the engine's thread before each frame, after the input. */
    @FunctionalInterface
    public interface FrameHook {
        void beforeFrame(long frame);
    }

    private static final AtomicBoolean stopRequested = new AtomicBoolean();
    private static volatile FrameHook frameHook;

    private DesktopMain() {
    }

    public static void main(String[] args) {
        int status;
        try {
            status = run(args, System.out);
        } catch (IllegalArgumentException | IOException bad) {
            System.err.println("desktop host: " + bad.getMessage());
            System.err.println(HostOptions.USAGE);
            status = 2;
        }
        System.exit(status);
    }

    /** Ends a run after the current frame; safe from any thread. */
    public static void requestStop() {
        stopRequested.set(true);
    }

    /** Sets (or, with null, removes) the hook of later runs. */
    public static void setFrameHook(FrameHook hook) {
        frameHook = hook;
    }

    /** One run on the calling thread, which becomes the engine's thread; answers the process status. */
    public static int run(String[] args, PrintStream out) throws IOException {
        HostOptions options = HostOptions.parse(args);
        HostWindow window = options.window ? HostWindow.open(options.surface()) : null;
        stopRequested.set(false);
        AnswerQueue.bindEngineThread();
        loadLibrary(options.library);
        Files.createDirectories(options.writable);
        Sandbox.setWritableDirectory(options.writable.toAbsolutePath());
        GameRenderer.nativeSetPaths(options.packageRoot.toAbsolutePath().toString(),
                options.writable.toAbsolutePath().toString());
        GameRenderer.nativeInit(options.width, options.height);

        Thread stopOnExit = new Thread(DesktopMain::requestStop);
        Runtime.getRuntime().addShutdownHook(stopOnExit);
        long frames;
        try {
            frames = runFrames(options, window);
        } finally {
            Runtime.getRuntime().removeShutdownHook(stopOnExit);
            if (window != null) {
                window.close();
            }
        }

        out.println("desktop host: ran " + frames + " frames");
        if (options.callLog != null) {
            writeCallLog(options.callLog);
        }
        if (options.screenshot != null && !saveScreenshot(options.screenshot)) {
            return 3;
        }
        return options.shotFailed ? 3 : 0;
    }

    private static long runFrames(HostOptions options, HostWindow window) {
        long limit = options.seconds > 0 ? Math.round(options.seconds * FRAMES_PER_SECOND) : Long.MAX_VALUE;
        boolean realtime = options.realtime || window != null;
        Surface surface = options.surface();
        BackKey backKey = new BackKey();
        long frames = 0;
        long last = System.nanoTime();
        long waitLimit = limit == Long.MAX_VALUE ? limit : limit + SCREEN_WAIT_FRAMES;
        while ((frames < limit || (!options.screenShots.isEmpty() && frames < waitLimit)) && !stopRequested.get()
                && (window == null || !window.closed())) {
            float delta = FRAME_SECONDS;
            if (realtime) {
                sleepUntil(last + (long) (FRAME_SECONDS * 1e9));
                long now = System.nanoTime();
                delta = (now - last) / 1e9f;
                last = now;
            }
            InputScript.Target target = new InputScript.Target(surface, backKey, frames);
            HostClock.startFrame(frames);
            options.input.runFrame(target);
            if (window != null) {
                window.runInput(target);
            }
            FrameHook hook = frameHook;
            if (hook != null) {
                hook.beforeFrame(frames);
            }
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(delta);
            HostClock.advance(delta);
            if (window != null) {
                window.show();
            }
            frames++;
            for (Path shot : options.timedShots.getOrDefault(frames, List.of())) {
                options.shotFailed |= !saveScreenshot(shot);
            }
            takeScreenShots(options, frames);
        }
        for (ScreenShot missed : options.screenShots) {
            System.err.println("desktop host: no " + missed.kind + " showed, so " + missed.file + " was not saved");
            options.shotFailed = true;
        }
        return frames;
    }

    private static void takeScreenShots(HostOptions options, long frames) {
        for (Iterator<ScreenShot> shots = options.screenShots.iterator(); shots.hasNext();) {
            ScreenShot shot = shots.next();
            if (shot.dueAfter(frames)) {
                options.shotFailed |= !saveScreenshot(shot.file);
                shots.remove();
            }
        }
    }

    private static void sleepUntil(long nanoTime) {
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
}
