/** Test-only natives of the probe library (tests/jvmprobe/CityProbe.cpp) for the main city. */
final class CityProbe {
    private CityProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    /** A login answer with this token; an empty one signs the player out. */
    static native void setToken(String token);

    /** The story progress (the reached mission id). */
    static native void setProgress(String mission);

    /** A press and release on a building's button ("shop", "list", "tower", ...). */
    static native boolean tapBuilding(String key);

    /** The reminders on screen, "text;" each, taken away. */
    static native String takeReminders();

    static native boolean isOpen(int id);

    static native void close(int id);

    static native String setting(String key);

    static native int badge(int id);

    /** "none", "shown" or "dot" (shown with its badge) of the menu's seven-day sign-in button. */
    static native String signIn();

    static native long diamonds();

    /** The city entry's server-time question, whose answer rebuilds the sign-in button. */
    static native void askServerTime();

    static native String tr(String key);

    /** The menu's offer-wall button. */
    static native void showOfferWall();
}
