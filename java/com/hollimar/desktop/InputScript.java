package com.hollimar.desktop;

import com.hollimar.engine.GameRenderer;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Input at given frames, as a player would give it: taps, drags, the back key, typed texts, and
 * jumps of the host's clock. The same words serve on the command line (--tap ...) and in a
 * script file, one per line ("tap 30:480,320"). Positions are design points (origin bottom
 * left) or surface pixels (origin top left, written with "px"). Each tap or drag is a finger of
 * its own; the window's mouse is finger 0.
 */
public final class InputScript {
    /** What a step acts on, on the engine's thread. */
    public record Target(Surface surface, BackKey backKey, long frame) {
    }

    private interface Step {
        void run(Target target);
    }

    private final Map<Long, List<Step>> steps = new TreeMap<>();
    private int fingers;

    /** One word with its value: tap, drag, back, type or clock-jump. */
    public void add(String word, String value) {
        switch (word) {
            case "tap" -> tap(value);
            case "drag" -> drag(value);
            case "back" -> at(frame("back", value), target -> target.backKey().press(target.frame()));
            case "type" -> type(value);
            case "clock-jump" -> clockJump(value);
            default -> throw new IllegalArgumentException("unknown input " + word);
        }
    }

    /** A script file: "WORD VALUE" lines, "#" comments; a line that does not parse is refused with its number. */
    public void load(Path file) throws IOException {
        for (SettingsFile.Line line : SettingsFile.readLines(file)) {
            String[] parts = line.value().split("\\s+", 2);
            try {
                add(parts[0], parts.length == 2 ? parts[1] : "");
            } catch (IllegalArgumentException bad) {
                throw line.bad(bad.getMessage());
            }
        }
    }

    /** On the engine's thread before frame FRAME: that frame's steps in the order they were given. */
    public void runFrame(Target target) {
        for (Step step : steps.getOrDefault(target.frame(), List.of())) {
            step.run(target);
        }
    }

    private void tap(String value) {
        String[] parts = fields("tap", value, 2, "FRAME:X,Y");
        long frame = frame("tap", parts[0]);
        Surface.Position at = Surface.Position.parse(parts[1]);
        int id = ++fingers;
        at(frame, target -> {
            float[] p = target.surface().pixels(at);
            GameRenderer.nativeTouchesBegin(id, p[0], p[1]);
        });
        at(frame + 1, target -> {
            float[] p = target.surface().pixels(at);
            GameRenderer.nativeTouchesEnd(id, p[0], p[1]);
        });
    }

    /** Down at the first frame, one move per frame along the line, lifted the frame after the last move. */
    private void drag(String value) {
        String[] parts = fields("drag", value, 4, "FRAME:X1,Y1:X2,Y2:FRAMES");
        long frame = frame("drag", parts[0]);
        Surface.Position from = Surface.Position.parse(parts[1]);
        Surface.Position to = Surface.Position.parse(parts[2]);
        long moves = frame("drag", parts[3]);
        if (moves < 1 || from.pixels() != to.pixels()) {
            throw new IllegalArgumentException("a drag moves over at least 1 frame between two positions of one kind: "
                    + value);
        }
        int id = ++fingers;
        at(frame, target -> {
            float[] p = target.surface().pixels(from);
            GameRenderer.nativeTouchesBegin(id, p[0], p[1]);
        });
        for (long k = 1; k <= moves; k++) {
            float share = (float) k / moves;
            Surface.Position step = new Surface.Position(from.x() + (to.x() - from.x()) * share,
                    from.y() + (to.y() - from.y()) * share, from.pixels());
            at(frame + k, target -> {
                float[] p = target.surface().pixels(step);
                GameRenderer.nativeTouchesMove(new int[] {id}, new float[] {p[0]}, new float[] {p[1]});
            });
        }
        at(frame + moves + 1, target -> {
            float[] p = target.surface().pixels(to);
            GameRenderer.nativeTouchesEnd(id, p[0], p[1]);
        });
    }

    /** The text, then the return key. */
    private void type(String value) {
        int colon = value.indexOf(':');
        if (colon <= 0 || colon + 1 == value.length()) {
            throw new IllegalArgumentException("type needs FRAME:TEXT, not " + value);
        }
        String text = value.substring(colon + 1);
        at(frame("type", value.substring(0, colon)), target -> {
            GameRenderer.nativeInsertText(text);
            GameRenderer.nativeFinishInput();
        });
    }

    private static void clockJump(String value) {
        String[] parts = fields("clock-jump", value, 2, "FRAME:AMOUNT");
        HostClock.addJump(frame("clock-jump", parts[0]), HostClock.amount(parts[1]));
    }

    private void at(long frame, Step step) {
        steps.computeIfAbsent(frame, key -> new ArrayList<>()).add(step);
    }

    private static String[] fields(String word, String value, int count, String form) {
        String[] parts = value.split(":", -1);
        if (parts.length != count) {
            throw new IllegalArgumentException(word + " needs " + form + ", not " + value);
        }
        return parts;
    }

    private static long frame(String word, String text) {
        try {
            long frame = Long.parseLong(text.trim());
            if (frame >= 0) {
                return frame;
            }
        } catch (NumberFormatException bad) {
            // refused below
        }
        throw new IllegalArgumentException(word + " needs a frame number of at least 0, not " + text);
    }
}
