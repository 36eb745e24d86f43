/** Test-only entry points of the probe library (tests/jvmprobe/HostFacadeProbe.cpp). */
final class HostProbe {
    private HostProbe() {
    }

    static native void install();

    static native void callRequests(String text);

    static native String questions();

    static native byte[] onlineConfig(String key, String def, boolean cache);

    static native void captureConsole(String path);

    static native void releaseConsole();
}
