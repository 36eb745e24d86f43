package com.hollimar.Quovarent;

/** A host activity that has only pushEvent: every other request of the library is missing. */
public final class Quovarent {
    public static int pushed;

    private Quovarent() {
    }

    public static void pushEvent(String name, String value) {
        pushed++;
    }
}
