/** Test-only entry points of the probe library (tests/jvmprobe/HostFacadeProbe.cpp). */
final class HostProbe {
    private HostProbe() {
    }

    /** Stand-in screens, overlay and toasts that record into the log. */
    static native void install();

    /** The log since the last call: entries ended by ";". */
    static native String takeLog();

    /** The UI ids that count as open. */
    static native void setOpen(int[] ids);

    /** Records every post of the notification as "name{key=value,...}" (integers as "#n"). */
    static native void observe(String name);

    static native void callRequests(String text);

    static native String questions();

    static native byte[] onlineConfig(String key, String def, boolean cache);

    static native void startAdBuy(boolean gate, int watched, String placement);

    static native void queryTime(int action, String key, boolean show, boolean withScreen);

    static native void share();

    static native void requestRanking(String board, int timeIndex);

    static native String token();

    static native String timeState();

    static native void playVideo(String name);

    static native boolean videoPlaying();

    static native void watchWall();

    static native boolean wallLoaded();

    /** The SDK bridge's initialisation with the VM, as the main menu makes it. */
    static native void initAds();

    static native void captureConsole(String path);

    static native void releaseConsole();

    /** VZLanguage: getString(key) with an empty number, else getStringFrom(number, key). */
    static native String language(String number, String key);

    static native void setSetting(String key, int value);

    /** A leaderboard answer parsed as the game parses it: "NumId Name Location Score;" own row, "|", the rows. */
    static native String rankingRows(String ownRow, String rows);
}
