package com.hollimar.desktop;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/**
 * Answers of the host waiting for the engine's thread. The library's entry points must be called
 * on the thread that runs its frames, so the sandbox posts its answers here with a delay in
 * frames, and the frame loop runs the due ones before each frame, in the order they were posted.
 * Posting is safe from any thread; delivering only on the engine's thread, the one that ran the
 * first frame (or that bindEngineThread named): a frame run from another thread delivers nothing.
 */
public final class AnswerQueue {
    /** The call into the library that delivers an answer. */
    @FunctionalInterface
    public interface Delivery {
        void deliver();
    }

    private record Pending(int dueFrame, String className, String method, List<Object> arguments,
                           Delivery delivery) {
    }

    private static final List<Pending> pending = new ArrayList<>();
    private static int frame;
    private static Thread engineThread;

    private AnswerQueue() {
    }

    public static synchronized void post(int delayFrames, String className, String method,
                                         Delivery delivery, Object... arguments) {
        pending.add(new Pending(frame + Math.max(0, delayFrames), className, method,
                Collections.unmodifiableList(Arrays.asList(arguments)), delivery));
    }

    /** The thread that runs the library's frames from now on. */
    public static synchronized void bindEngineThread() {
        engineThread = Thread.currentThread();
    }

    /** Runs on the engine's thread before each frame; refused on any other thread. */
    public static void runFrame() {
        if (!onEngineThread()) {
            throw new IllegalStateException("host answers are delivered on the engine's thread only, not on "
                    + Thread.currentThread().getName());
        }
        for (Pending answer : takeDue()) {
            boolean delivered = true;
            try {
                answer.delivery().deliver();
            } catch (UnsatisfiedLinkError missing) {
                delivered = false;
                System.err.println("host: the library has no entry point " + answer.className() + "."
                        + answer.method() + " yet; answer dropped");
            }
            HostCallLog.answer(answer.className(), answer.method(), answer.arguments(), delivered);
        }
    }

    private static synchronized boolean onEngineThread() {
        if (engineThread == null) {
            engineThread = Thread.currentThread();
        }
        return engineThread == Thread.currentThread();
    }

    private static synchronized List<Pending> takeDue() {
        List<Pending> due = new ArrayList<>();
        pending.removeIf(answer -> {
            if (answer.dueFrame() <= frame) {
                due.add(answer);
                return true;
            }
            return false;
        });
        frame++;
        return due;
    }

    public static synchronized int size() {
        return pending.size();
    }

    /** Drops every waiting answer and forgets the engine's thread. */
    public static synchronized void clear() {
        pending.clear();
        engineThread = null;
    }
}
