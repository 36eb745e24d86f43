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

    /** The HUD is open and the battle's hero is on the field. */
    public static boolean heroOnField() {
        return Screens.isOpen(Screens.HUD) && state().contains("heroX");
    }

    /** The last settlement's result: 0 until one ran, then 1 won, 2 failed, 3 drawn. */
    public static int result() {
        return Integer.parseInt(GameFrames.pairs(state()).get("result"));
    }
}
