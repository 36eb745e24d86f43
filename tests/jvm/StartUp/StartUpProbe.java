/** Test-only natives of the probe library: what the intro and the root scene show. */
public final class StartUpProbe {
    private StartUpProbe() {
    }

    public static native int onLoadVersion();
    public static native String searchPaths();
    public static native float[] designSize();
    public static native int introKey();
    public static native String stage();
    public static native boolean introFinished();
    public static native int gameStatus();
    public static native boolean inCity();
    public static native void watch(String name);
    public static native int posted(String name);
    public static native boolean animating();
    public static native String music();
    public static native void stopMusic();
}
