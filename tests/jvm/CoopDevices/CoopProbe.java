/** Test-only entry points of the probe library for a co-op device (tests/jvmprobe/CoopProbe.cpp). */
final class CoopProbe {
    private CoopProbe() {
    }

    /** The host's line-up of one hero for the mission, then the call of the client (ENTERG), as a replay would. */
    static native void hostGame(String missionId, int type, String heroId);

    /** "uid:heroId;" for each role of the running battle's hero side; "-" before a battle runs. */
    static native String heroSide();

    /** The enemies the running battle holds; 0 before a battle runs. */
    static native int enemies();

    /** The unique number of the running battle's steered hero; 0 with none. */
    static native int steeredHero();

    /** The world centre of the open win screen's replay button; (-1, -1) while it is not open. */
    static native float[] replayAt();

    /** Whether the running battle mirrors the host's (the co-op client's battle). */
    static native boolean mirrors();

    /** "id:count;" for each item the open win screen lists; "-" while it is not open. */
    static native String winList();

    /** "id:count;" read from the save database: the coins (id 1), then each backpack item's count. */
    static native String saved();

    /** "id;" for each hero of the line-up the hero selection reads; "-" with none set. */
    static native String lineUp();

    /** The coins the current mission's win grants besides its drops. */
    static native long winCoins();
}
