/** Test-only natives of the probe library (tests/jvmprobe/CityProbe.cpp) for the account screens. */
final class CityProbe {
    private CityProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    /** A login answer with this token; an empty one signs the player out. */
    static native void setToken(String token);

    /** A press and release on a building's button ("list", ...). */
    static native boolean tapBuilding(String key);

    static native boolean isOpen(int id);

    static native void open(int id);

    static native void close(int id);

    /** "rows|own row" or "rows|no own row" of the open leaderboard, "none". */
    static native String rankState();

    /** The open share dialog's message, "none". */
    static native String shareMessage();

    static native void shareNow();

    /** The settings screen's save (true) or restore (false) button. */
    static native void settingsCloud(boolean save);

    /** The open restore confirmation's type, -1 without it. */
    static native int restoreType();

    static native int settingInt(String key);

    /** The save file's path, empty without one. */
    static native String savePath();
}
