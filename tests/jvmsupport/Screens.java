package jvmsupport;

/**
 * What the running game shows, as the probe library (tests/jvmprobe/RoadProbe.cpp) reads it: the
 * open screens, where a screen shows a button, the save and the settings store. Reading only,
 * apart from the engine clock, which fixClock holds still until GameFrames advances it. With
 * fixed clocks each frame also waits for the worker threads, so a run takes the same frames on
 * any machine.
 */
public final class Screens {
    public static final int HUD = 0;
    public static final int CITY = 1;
    public static final int LOADING = 2;
    public static final int MENU = 3;
    public static final int FAILED = 40;
    public static final int WIN = 41;

    private Screens() {
    }

    /** Fixes the engine clock at the moment (milliseconds since 1970); each frame then moves it 1/30 s. */
    public static void useFixedClock(long milliseconds) {
        fixClock(milliseconds);
        GameFrames.advanceEngineClock(true);
    }

    static native void fixClock(long milliseconds);

    static native void advanceClock(double milliseconds);

    /** Waits until the worker threads' loads and requests are handed to the engine's thread. */
    static native boolean awaitWorkers();

    public static native boolean isOpen(int id);

    /** The game has ended itself (the director runs no scene). */
    public static native boolean ended();

    /** "id screen, ..." of the open screens, the one opened last first. */
    public static native String describe();

    /** The scene-flow status last asked for (1 the city, 2 a mission, ...). */
    public static native int status();

    /** The world centre of a button (or named node) of an open screen; x is -1 when not shown. */
    public static native float[] at(int id, String name);

    /** The texts and images ("|"-separated) a named node of a screen and those below it show; "" names the screen. */
    public static native String content(int id, String name);

    /** A column of the save's user row. */
    public static native String save(String column);

    public static native long currency(int id);

    /** A column of the save file's first row of the table whose key column holds the key; "" for none. */
    public static native String saved(String table, String column, String keyColumn, String key);

    /** A column of a hero's saved row (lv, exp, soul, owen, star, Q, W, E, R). */
    public static String hero(String id, String column) {
        return saved("role", column, "roleid", id);
    }

    /** The save file's path. */
    public static native String savePath();

    /** The save file's backpack rows, "item:count:level:wearer;" each. */
    public static native String backpack();

    /** A currency as the save file holds it, -1 without its row. */
    public static native long savedCurrency(int id);

    /** The saved story progress, the id of the furthest mission open. */
    public static native String missionProgress();

    /** A text of the settings store, "" when absent. */
    public static native String setting(String key);

    /** Stores a text in the settings store. */
    public static native void setSetting(String key, String value);

    /**
     * Sends standard error, the game's and the engine's console, to the end of the file, also in
     * the programs started from here on; false when the file cannot be opened.
     */
    public static native boolean consoleTo(String path);

    /** Whether the screen shows the named button. */
    public static boolean shows(int id, String name) {
        return at(id, name)[0] >= 0;
    }
}
