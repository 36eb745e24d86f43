/** The entry points of the probe library's battle driver (tests/jvmprobe/BattleProbe.cpp) that a co-op device uses. */
final class BattleProbe {
    private BattleProbe() {
    }

    /** The steered hero plays the "frame code" lines of a script file, or with "" the auto pilot. */
    static native boolean drive(String scriptPath);

    /** Before each frame: the driver's codes for the battle's frame. */
    static native void beforeFrame();

    /** Whether the battle runs; until it does, every frame begins with the same chance. */
    static native boolean running();

    /** 0 until the settlement, then 1 won, 2 failed, 3 drawn. */
    static native int result();

    static native boolean inCity();
}
