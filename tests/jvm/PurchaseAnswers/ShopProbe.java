/** Test-only natives of the probe library (tests/jvmprobe/ShopProbe.cpp). */
final class ShopProbe {
    private ShopProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    static native boolean pay(String product, String payload, int price);

    static native void useCdkey(String code);

    /** Opens a screen; with real, a bare object of its screen class instead of the placeholder. */
    static native void open(int id, boolean real);

    static native void close(int id);

    /** Every later write of the save fails, as on a read-only file; false: writes work again. */
    static native void failWrites(boolean fail);

    /** "Holidaygifts" or "Discountpacks" on the data hub. */
    static native void setText(String key, String value);

    static native void observe(String name);

    /** Notifications and reminders since the last call, each ended by ";". */
    static native String takeLog();

    /** "key=value;..." of the save, the settings and the open screens, with the product's purchase count. */
    static native String state(String product);

    static native String tr(String key);
}
