/** Test-only natives of the probe library (tests/jvmprobe/TowerScreensProbe.cpp) for the tower screens. */
final class TowerScreensProbe {
    private TowerScreensProbe() {
    }

    /** The main city and its menu are open. */
    static native boolean cityReady();

    /** Opens the screen of the UI id through the registry. */
    static native void show(int id);

    /** The hub's season status line; "none" while the hub is closed. */
    static native String seasonLine();

    /** The endless floor screen as "floor=<open floor>;missions=<count>;number=<floor number shown>;panels=<names>". */
    static native String floorScreen();

    /** The localised text of a key. */
    static native String tr(String key);
}
