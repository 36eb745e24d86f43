/** Test-only entry points of the probe library (tests/jvmprobe/). */
final class JniProbe {
    private JniProbe() {
    }

    static native boolean vmKept();

    /** Calls a static (String)String method through the JNI helper; null when it is missing. */
    static native String callStaticText(String className, String method, String argument);

    /** The same from a native thread the VM does not know yet. */
    static native String callFromNativeThread(String className, String method, String argument);

    static native boolean hasStaticMethod(String className, String method, String signature);

    static native byte[] utf8Of(String text);

    static native String fromUtf8(byte[] utf8);

    static native int totalFrames();

    static native boolean hasRunningScene();

    /** Frame width and height, then the director's window width and height. */
    static native float[] frameAndWinSize();

    static native String writablePath();

    static native void watchTouches();

    static native String touchLog();
}
