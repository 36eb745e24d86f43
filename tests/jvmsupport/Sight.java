package jvmsupport;

/**
 * The player's-eye check of GameFrames' taps and presses, from the probe library
 * (tests/jvmprobe/SightProbe.cpp): the probe that handed out a widget's place aims at that
 * widget; a tap there must find the widget on top of the frame drawn now and its touch must go
 * first to the widget (or to its screen, which hands it on). Each answer is "" when all is well,
 * else what a player would meet instead.
 */
public final class Sight {
    private Sight() {
    }

    /** Whether the engine hands touches out at all (the arena's count-down holds them back). */
    public static native boolean touchesOn();

    /** Before the finger goes down at the design point. */
    static native String seen(float x, float y);

    /** Right after the finger went down there. */
    static native String reached(int finger, float x, float y);

    static void require(String problem) {
        if (!problem.isEmpty()) {
            throw new IllegalStateException("the player's eye: " + problem);
        }
    }
}
