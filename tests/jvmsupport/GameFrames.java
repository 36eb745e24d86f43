package jvmsupport;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;

/** Frames of the running game as the desktop host runs them: the due answers, then one frame of 1/30 s. */
public final class GameFrames {
    public static final float FRAME = 1.0f / 30;

    private GameFrames() {
    }

    public static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(FRAME);
        }
    }

    /** A finger down and up at a design point (origin bottom left) of a 640-point-high surface, a frame each. */
    public static void tap(float[] design) {
        GameRenderer.nativeTouchesBegin(1, design[0], 640 - design[1]);
        frames(1);
        GameRenderer.nativeTouchesEnd(1, design[0], 640 - design[1]);
        frames(1);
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

    /** Whether the two are equal; prints both when they are not. */
    public static boolean same(String what, Object actual, Object expected) {
        if (actual.equals(expected)) {
            return true;
        }
        System.out.println("  " + what + ": " + actual + " expected " + expected);
        return false;
    }
}
