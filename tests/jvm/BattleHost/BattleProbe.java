/** Test-only natives of the probe library (tests/jvmprobe/BattleProbe.cpp). */
final class BattleProbe {
    private BattleProbe() {
    }

    /**
     * Starts a mission as the hero selection would: its type, id and line-up (";"-separated; for the
     * arena "me|enemy" team slots). Towers open their first floor with the mission.
     */
    static native void startMission(String missionId, int type, String heroes);

    /** The steered hero plays the "frame code" lines of a script file, or with "" the auto pilot. */
    static native boolean drive(String scriptPath);

    /** Before each frame: the driver's codes for the battle's frame. */
    static native void beforeFrame();

    static native boolean running();

    /** 0 until the settlement, then 1 won, 2 failed, 3 drawn. */
    static native int result();

    /** Frames the battle has run. */
    static native int frames();

    /** The auto pilot's codes so far, as a script file's text. */
    static native String pilotScript();

    static native boolean isOpen(int id);

    /** The open win screen as after world boss {@code level}, its share button pressed. */
    static native boolean shareWorldBoss(int level);

    static native boolean inCity();

    static native void returnMainCity();

    /** An integer of the settings store; -1000 when absent. */
    static native int setting(String key);

    static native long currency(int id);
}
