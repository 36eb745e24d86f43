package jvmsupport;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.BackKey;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;
import java.util.function.Supplier;

/**
 * Frames of the running game as the desktop host runs them: the due answers, then one frame of
 * 1/30 s. With fixed clocks (Screens.useFixedClock) each frame first lets the worker threads
 * finish, and moves the host's clocks and the engine clock by its 1/30 s. The last input sent is
 * kept for the messages of failures.
 *
 * Taps and presses go where a probe named a widget and are checked as a player meets them
 * (Sight): they throw when the frame does not show that widget there or the touch does not reach
 * it. A touch at a point that names no widget is a blind one and says so (blindPress).
 */
public final class GameFrames {
    public static final float FRAME = 1.0f / 30;
    private static boolean fixedClocks;
    private static long frame;
    private static String lastInput = "none";
    private static final BackKey BACK_KEY = new BackKey();

    private GameFrames() {
    }

    public static void frames(int count) {
        for (int i = 0; i < count; i++) {
            if (fixedClocks) {
                Screens.awaitWorkers();
                HostClock.startFrame(frame);
            }
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(FRAME);
            if (fixedClocks) {
                HostClock.advance(FRAME);
                Screens.advanceClock(1000.0 / 30);
            }
            frame++;
        }
    }

    static void advanceEngineClock(boolean fixed) {
        fixedClocks = fixed;
    }

    /** Frames run so far. */
    public static long frame() {
        return frame;
    }

    /** The last input sent, as "what at x,y (frame N)". */
    public static String lastInput() {
        return lastInput;
    }

    /** Notes an input sent another way than these helpers (the back key, typed text). */
    public static void sent(String input) {
        lastInput = input + " (frame " + frame + ")";
    }

    /** A press of the host's back key, then a frame. */
    public static void back() {
        sent("back key");
        BACK_KEY.press(frame);
        frames(1);
    }

    /**
     * A finger down and up, a frame each, at the design point (origin bottom left) of a
     * 640-point-high surface where a probe last named a widget; checked as a player meets it.
     */
    public static void tap(float[] design) {
        press(1, design);
        frames(1);
        release(1, design);
        frames(1);
    }

    /**
     * Runs frames until the frame shows the widget the probe names on top (what covered it, a
     * banner, has gone), at most max frames, then taps it, checked.
     */
    public static void tapOnceSeen(Supplier<float[]> where, int max) {
        framesUntil(() -> {
            float[] at = where.get();
            return Sight.seen(at[0], at[1]).isEmpty();
        }, max);
        tap(where.get());
    }

    /** A finger down, held until release, at the widget a probe last named there; checked. */
    public static void press(int finger, float[] design) {
        Sight.require(Sight.seen(design[0], design[1]));
        blindPress(finger, design);
        Sight.require(Sight.reached(finger, design[0], design[1]));
    }

    /** A finger down at a design point, held until release, without the check. */
    public static void blindPress(int finger, float[] design) {
        sent("finger " + finger + " down at " + (int) design[0] + "," + (int) design[1]);
        GameRenderer.nativeTouchesBegin(finger, design[0], 640 - design[1]);
    }

    public static void release(int finger, float[] design) {
        sent("finger " + finger + " up at " + (int) design[0] + "," + (int) design[1]);
        GameRenderer.nativeTouchesEnd(finger, design[0], 640 - design[1]);
    }

    /** A finger down at from, one move a frame along the line over steps frames, up at to: a scroll by position, unchecked. */
    public static void drag(float[] from, float[] to, int steps) {
        blindPress(1, from);
        frames(1);
        for (int i = 1; i <= steps; i++) {
            float x = from[0] + (to[0] - from[0]) * i / steps;
            float y = from[1] + (to[1] - from[1]) * i / steps;
            GameRenderer.nativeTouchesMove(new int[] {1}, new float[] {x}, new float[] {640 - y});
            frames(1);
        }
        release(1, to);
        frames(1);
        sent("drag from " + (int) from[0] + "," + (int) from[1] + " to " + (int) to[0] + "," + (int) to[1]);
    }

    /** Runs frames until the condition holds or max frames ran; whether it held. */
    public static boolean framesUntil(BooleanSupplier condition, int max) {
        for (int i = 0; i < max && !condition.getAsBoolean(); i++) {
            frames(1);
        }
        return condition.getAsBoolean();
    }

    /** framesUntil, giving threads of loopback servers time to answer between the frames. */
    public static boolean framesUntilAnswered(BooleanSupplier condition, int max) throws InterruptedException {
        for (int i = 0; i < max && !condition.getAsBoolean(); i++) {
            frames(1);
            Thread.sleep(2);
        }
        return condition.getAsBoolean();
    }

    /** The arguments of the last request of the method the host received, "none" before one. */
    public static String lastArguments(String method) {
        List<HostCallLog.Call> calls = HostCallLog.calls(method);
        return calls.isEmpty() ? "none" : calls.get(calls.size() - 1).arguments().toString();
    }

    /** Saves the last frame as "screenshots/NAME" below the working directory. */
    public static void screenshot(String name) throws Exception {
        Path file = Path.of("screenshots", name).toAbsolutePath();
        Files.createDirectories(file.getParent());
        if (!GameRenderer.nativeSaveScreenshot(file.toString())) {
            throw new IllegalStateException("no screenshot " + file);
        }
    }

    /** "key=value;key=value;..." as a map (a piece without "=" maps to ""). */
    public static Map<String, String> pairs(String text) {
        Map<String, String> values = new HashMap<>();
        for (String pair : text.split(";")) {
            String[] parts = pair.split("=", 2);
            values.put(parts[0], parts.length > 1 ? parts[1] : "");
        }
        return values;
    }

    /** How much the whole number under key grew from before to after. */
    public static long grown(Map<String, String> before, Map<String, String> after, String key) {
        return Long.parseLong(after.get(key)) - Long.parseLong(before.get(key));
    }

    /** Whether the two are equal; says both when they are not (JvmCheck.detail). */
    public static boolean same(String what, Object actual, Object expected) {
        if (actual.equals(expected)) {
            return true;
        }
        JvmCheck.detail(what + ": " + actual + " expected " + expected);
        return false;
    }
}
