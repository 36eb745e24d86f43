/** Test-only natives of the probe library (tests/jvmprobe/ShopProbe.cpp) for the activity screens. */
final class ShopProbe {
    private ShopProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    static native boolean hasToken();

    /** A login answer with this token; an empty one signs the player out. */
    static native void setToken(String token);

    static native void close(int id);

    /** "key=value;..." of the save, with the product's purchase count. */
    static native String state(String product);

    static native String tr(String key);

    /** The main menu's loading of the activity texts from the remote settings, with the version resets. */
    static native void loadActivities();

    /** Opens an activity screen and draws it as the main menu does (the welfare screen on the tab). */
    static native void openActivity(int id, int tab);

    /** "C<day>" claimable today or "T<day>" tomorrow's on the welfare calendar, "none". */
    static native String welfareDay();

    static native float[] welfareDayAt();

    static native String countdown();

    static native float[] taskClaimAt(int row);

    static native float[] tabAt(int id, int tab);

    /** "caption|on" or "caption|off" of the events screen's button "buy", "claim" or "charge", "none". */
    static native String eventButton(String name);

    static native float[] eventButtonAt(String name);

    /** The centre of an offer's exchange button, x below 0 when it is missing or takes no press. */
    static native float[] exchangeAt(int offer);

    /** "pages|current" of the notice board's picture, "none". */
    static native String noticePages();

    static native String userColumn(String column);

    static native int badge(int id);

    static native int settingInt(String key);

    static native void setSettingInt(String key, int value);

    static native void setTasks(String tasks, String date);

    static native void grant(int id, int count);
}
