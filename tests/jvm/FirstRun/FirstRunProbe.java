/** Test-only natives of the probe library (tests/jvmprobe/FirstRunProbe.cpp) for the first run. */
final class FirstRunProbe {
    private FirstRunProbe() {
    }

    /** The code of the running tutorial step, 0 without one. */
    static native int stepCode();

    /** The saved tutorial progress, "guide_stepIndex". */
    static native String progress();

    /** The guide layer is on the stage and its mask's hole has reached the rectangle. */
    static native boolean highlightSettled();

    /** The world centre of the highlighted rectangle. */
    static native float[] highlightCentre();

    /** The dialogue is open and its current line is shown. */
    static native boolean lineShown();

    static native boolean isOpen(int id);

    /** The world centre of the confirm button of the reward (401) or the new-function popup (82). */
    static native float[] buttonAt(int id);

    static native int status();

    static native long coins();

    /** The victory screen's tutorial check; it stands in for the win of the first guided battle. */
    static native void victory();

    /** The victory screen's way back to the city. */
    static native void returnToCity();
}
