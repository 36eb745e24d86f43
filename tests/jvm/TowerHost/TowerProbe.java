/** Test-only entry points of the probe library (tests/jvmprobe/TowerProbe.cpp). */
final class TowerProbe {
    private TowerProbe() {
    }

    /** EndlessTable::uploadEnldessScore of the mode for the package season. */
    static native boolean upload(int mode, int score, int floor);

    /** EndlessTable::uploadEnldessLocalScore of the mode for the package season. */
    static native boolean uploadPending(int mode);

    /** An integer of the settings store; -1000 when absent. */
    static native int setting(String key);

    /** The reached story mission. */
    static native void setStoryMission(String mission);

    /** Asks the host for a counter, recording the counter answers' "INT_QUERY_EVENT_BACK" posts. */
    static native void queryCounter(String key);

    /** The "event" of each post since the last call, each ended by ";". */
    static native String takeEvents();
}
