package com.hollimar.desktop;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/**
 * Everything the library asked of the host, and every answer the host gave back, in order.
 * Thread-safe; tests read and clear it.
 */
public final class HostCallLog {
    public enum Kind { REQUEST, ANSWER }

    /** One request or answer. For an answer, {@code delivered} tells whether the library took it. */
    public record Call(Kind kind, String className, String method, List<Object> arguments,
                       String thread, boolean delivered) {
        @Override
        public String toString() {
            return kind + " " + className + "." + method + arguments + (delivered ? "" : " (not delivered)");
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private HostCallLog() {
    }

    public static void request(String className, String method, Object... arguments) {
        add(new Call(Kind.REQUEST, className, method, Collections.unmodifiableList(Arrays.asList(arguments)),
                Thread.currentThread().getName(), true));
    }

    static void answer(String className, String method, List<Object> arguments, boolean delivered) {
        add(new Call(Kind.ANSWER, className, method, arguments, Thread.currentThread().getName(), delivered));
    }

    private static synchronized void add(Call call) {
        calls.add(call);
    }

    public static synchronized List<Call> calls() {
        return new ArrayList<>(calls);
    }

    /** The calls of one method name, requests and answers alike, in order. */
    public static synchronized List<Call> calls(String method) {
        List<Call> found = new ArrayList<>();
        for (Call call : calls) {
            if (call.method().equals(method)) {
                found.add(call);
            }
        }
        return found;
    }

    public static int count(String method) {
        return calls(method).size();
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
