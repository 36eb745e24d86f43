/** Test-only natives of the probe library (tests/jvmprobe/ShopProbe.cpp) for the rewarded videos. */
final class ShopProbe {
    private ShopProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    static native void close(int id);

    static native void observe(String name);

    /** Notifications and reminders since the last call, each ended by ";". */
    static native String takeLog();

    /** "key=value;..." of the save, with the product's purchase count. */
    static native String state(String product);

    static native String tr(String key);

    /** Builds the placement's video button on the scene: its caption, or "none". */
    static native String videoButton(String placement);

    /** The last video button's centre in design points. */
    static native float[] videoButtonAt();

    /** The interstitial's countdown text, "hidden", or "closed". */
    static native String adCountdown();

    static native void setPartnerGate(boolean open);

    /** "watch count|ad row|UI 413 open|it offers another video|UI 504 open". */
    static native String videoState(String placement);
}
