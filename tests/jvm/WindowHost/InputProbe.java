/** Test-only entry points of the probe library (tests/jvmprobe/InputProbe.cpp). */
final class InputProbe {
    private InputProbe() {
    }

    /** Replaces the running scene by a screen that records its touches. */
    static native void showTouchFixture();

    /** Every touch so far: "began 3 480.0,320.0 @12;" (finger, design point, frames drawn before it). */
    static native String touchLog();

    static native void fillFixture(int red, int green, int blue);
}
