/** Test-only entry points of the probe library (tests/jvmprobe/HeroDungeonProbe.cpp). */
final class HeroDungeonProbe {
    private HeroDungeonProbe() {
    }

    /** Opens the mode selection (UI 216), which asks the host for the server time. */
    static native boolean openModes();

    /** The mode selection's hero-dungeon entry; true when UI 217 is open afterwards. */
    static native boolean enterHeroDungeon();

    /** Closes UI 217 and UI 216. */
    static native void closeAll();

    /** The open entry's two heroes, "a,b"; empty without the entry. */
    static native String pair();

    /** The weekday the server time gave (0 Sunday). */
    static native int weekday();

    /** The attempts left of the server day ("mission"); -1000 when absent. */
    static native int attempts();

    static native void setAttempts(int attempts);

    /** The server day the attempts were last reset on ("heromission"). */
    static native String resetDay();
}
