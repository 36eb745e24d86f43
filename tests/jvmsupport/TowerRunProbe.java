package jvmsupport;

/**
 * The towers as the probe library (tests/jvmprobe/TowerRunProbe.cpp) shows them: the hero
 * selection's and the season bag's cells, the run's saves and the auto pilot that fights (the
 * open screens, the scene status and the buttons of the screens are read through Screens).
 */
public final class TowerRunProbe {
    private TowerRunProbe() {
    }

    /** The hero selection's button of an owned hero, with "" its challenge button; x -1 when not shown. */
    public static native float[] heroAt(String hero);

    /** The first chest the open season chest bag (443) lists; x -1 without one. */
    public static native float[] seasonChestAt();

    /** The heroes the hero selection has picked, ";"-separated. */
    public static native String pickedHeroes();

    /** "floor=<id>;missions=<id>_<status>_<type>,...;next=<count>;score=<score>" of the mode's run. */
    public static native String floor(int mode);

    /** The mode's chest bag, "type,count;" per held type. */
    public static native String chests(int mode);

    /** The season keys held. */
    public static native int keys();

    /** The battle layer's address: a next mission keeps the layer, any other battle makes a new one. */
    public static native String battleLayer();

    /** The rows the open leaderboard (405, 442) lists; -1 while it is closed. */
    public static native int boardRows(int id);

    /** The auto pilot steers every battle from now on; the last settlement's result is cleared. */
    public static native void pilot();

    /** Before each frame: the pilot's codes, or while a battle loads the fixed chance; whether one runs. */
    public static native boolean beforeFrame();

    /** 0 until a settlement ran, then 1 won, 2 failed, 3 drawn. */
    public static native int result();

    /** The saved story progress (from 4025 the city's tower building opens the hub). */
    public static native void setProgress(String mission);

    /** The owned heroes at that level, in memory only: strong enough for the towers' bosses. */
    public static native void levelHeroes(int level);
}
