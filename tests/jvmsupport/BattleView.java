package jvmsupport;

/** The running battle as the probe library (tests/jvmprobe/RoadProbe.cpp) reads it. */
public final class BattleView {
    private BattleView() {
    }

    /**
     * "key=value;..." of the battle: result (0 until the settlement, 1 won, 2 failed, 3 drawn),
     * running, and while a hero fights fighting, end, triggersOver, heroX, heroLife, range and the
     * nearest live enemy's enemyX.
     */
    public static native String state();
}
