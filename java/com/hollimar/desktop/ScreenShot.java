package com.hollimar.desktop;

import com.hollimar.engine.GameRenderer;

import java.nio.file.Path;

/**
 * A picture of a screen (--screenshot-on KIND[+S]:FILE): taken S seconds of game time after the
 * frame in which the library first showed a node of the class or name KIND, so it shows that
 * screen however long the way there took.
 */
final class ScreenShot {
    final String kind;
    final long delayFrames;
    final Path file;
    private long dueFrame = -1;

    private ScreenShot(String kind, long delayFrames, Path file) {
        this.kind = kind;
        this.delayFrames = delayFrames;
        this.file = file;
    }

    static ScreenShot parse(String value) {
        int colon = value.indexOf(':');
        String when = colon > 0 ? value.substring(0, colon) : "";
        int plus = when.indexOf('+');
        String kind = plus >= 0 ? when.substring(0, plus) : when;
        if (kind.isEmpty() || colon == value.length() - 1) {
            throw new IllegalArgumentException("--screenshot-on wants KIND[+SECONDS]:FILE, not " + value);
        }
        double seconds = 0;
        if (plus >= 0) {
            try {
                seconds = Double.parseDouble(when.substring(plus + 1));
            } catch (NumberFormatException bad) {
                seconds = -1;
            }
            if (!(seconds >= 0) || Double.isInfinite(seconds)) {
                throw new IllegalArgumentException("--screenshot-on wants a number of seconds of at least 0, not " + value);
            }
        }
        return new ScreenShot(kind, Math.round(seconds * DesktopMain.FRAMES_PER_SECOND), Path.of(value.substring(colon + 1)));
    }

    /** After a frame was drawn: whether the picture is due now (the kind showed long enough ago). */
    boolean dueAfter(long frames) {
        if (dueFrame < 0 && GameRenderer.nativeShows(kind)) {
            dueFrame = frames + delayFrames;
        }
        return dueFrame >= 0 && frames >= dueFrame;
    }
}
