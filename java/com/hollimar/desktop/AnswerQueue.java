package com.hollimar.desktop;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/**
 * Answers of the host waiting for the engine's thread. The library's entry points must be called
 * on the thread that runs its frames, so the sandbox posts its answers here with a delay in
 * frames, and the frame loop runs the due ones before each frame, in the order they were posted.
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

    private AnswerQueue() {
    }

    public static synchronized void post(int delayFrames, String className, String method,
                                         Delivery delivery, Object... arguments) {
        pending.add(new Pending(frame + Math.max(0, delayFrames), className, method,
                Collections.unmodifiableList(Arrays.asList(arguments)), delivery));
    }

    /** Runs on the engine's thread before each frame. */
    public static void runFrame() {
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

    public static synchronized void clear() {
        pending.clear();
    }
}
