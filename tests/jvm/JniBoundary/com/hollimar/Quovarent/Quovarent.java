package com.hollimar.Quovarent;

/** A host activity without most of its methods, to show how the library finds them missing. */
public final class Quovarent {
    private Quovarent() {
    }

    public static String getOnlineConfig(String key, String defaultValue) {
        return defaultValue;
    }
}
