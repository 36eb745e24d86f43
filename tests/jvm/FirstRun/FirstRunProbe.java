/** Test-only natives of the probe library (tests/jvmprobe/FirstRunProbe.cpp) for the first run. */
final class FirstRunProbe {
    private FirstRunProbe() {
    }

    static native int status();

    static native long coins();

    /** The victory screen's tutorial check, made for the victory screen until it is built. */
    static native void victory();

    /** The victory screen's way back to the city. */
    static native void returnToCity();
}
