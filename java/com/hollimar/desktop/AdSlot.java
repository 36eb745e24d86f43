package com.hollimar.desktop;

import java.util.ArrayList;
import java.util.List;

/**
 * One ad format of the advertising SDK stand-in. It loads after the answer delay once it is
 * initialised, reports shown and closed, and loads again after closing; a format told to fail
 * reports an error instead of loaded and of shown. Every callback goes through the answer queue,
 * so it reaches the library on the engine's thread. Thread-safe.
 */
public final class AdSlot {
    /** The format's native callbacks. */
    public interface Callbacks {
        void loaded(String mark);

        void showed(String mark);

        void closed(String mark);

        void error(String mark, String message, int code);
    }

    public static final int NO_FILL = 3;
    public static final int NOT_LOADED = 1;
    private static final List<AdSlot> slots = new ArrayList<>();

    private final String className;
    private final String prefix;
    private final String format;
    private final Callbacks callbacks;
    private String mark = "";
    private boolean initialised;
    private boolean loaded;

    /** prefix names the callbacks in the record ("Banner" for BannerLoaded, ...); format is the --ad-fail word. */
    public AdSlot(String className, String prefix, String format, Callbacks callbacks) {
        this.className = className;
        this.prefix = prefix;
        this.format = format;
        this.callbacks = callbacks;
        synchronized (slots) {
            slots.add(this);
        }
    }

    public synchronized void init() {
        initialised = true;
        load();
    }

    public synchronized void setMark(String adMark) {
        mark = adMark == null ? "" : adMark;
    }

    public synchronized boolean isLoaded() {
        return loaded;
    }

    /** Shown next frame; a format that closes itself (interstitial, wall) closes after the delay and then runs afterClose. */
    public synchronized void show(boolean closesItself, Runnable afterClose) {
        String shownMark = mark;
        if (!loaded) {
            post(1, "Error", () -> callbacks.error(shownMark, "not loaded", NOT_LOADED), shownMark, "not loaded", NOT_LOADED);
            return;
        }
        loaded = false;
        post(1, "Showed", () -> callbacks.showed(shownMark), shownMark);
        if (closesItself) {
            post(Sandbox.answerDelayFrames(), "Closed", () -> {
                afterClose.run();
                load();
                callbacks.closed(shownMark);
            }, shownMark);
        }
    }

    /** Closes a shown banner: closed next frame, then it loads again. */
    public synchronized void close() {
        String shownMark = mark;
        post(1, "Closed", () -> {
            load();
            callbacks.closed(shownMark);
        }, shownMark);
    }

    private synchronized void load() {
        if (!initialised) {
            return;
        }
        String loadMark = mark;
        int delay = Sandbox.answerDelayFrames();
        if (Sandbox.adFails(format)) {
            post(delay, "Error", () -> callbacks.error(loadMark, "no fill", NO_FILL), loadMark, "no fill", NO_FILL);
            return;
        }
        post(delay, "Loaded", () -> {
            synchronized (this) {
                loaded = true;
            }
            callbacks.loaded(loadMark);
        }, loadMark);
    }

    private void post(int delay, String event, AnswerQueue.Delivery delivery, Object... arguments) {
        AnswerQueue.post(delay, className, prefix + event, delivery, arguments);
    }

    /** Every format back to not initialised, for tests and each run. */
    public static void resetAll() {
        synchronized (slots) {
            for (AdSlot slot : slots) {
                synchronized (slot) {
                    slot.mark = "";
                    slot.initialised = false;
                    slot.loaded = false;
                }
            }
        }
    }
}
