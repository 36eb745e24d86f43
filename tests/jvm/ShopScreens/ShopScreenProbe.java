/** Test-only natives of the probe library (tests/jvmprobe/ShopScreenProbe.cpp). */
final class ShopScreenProbe {
    private ShopScreenProbe() {
    }

    /** The root scene is in the main city. */
    static native boolean inCity();

    /** "received,offers,loaded,show": the start-up holder and the main menu's question (1 or 0). */
    static native String holder();

    static native void open(int id);

    static native void close(int id);

    static native boolean isOpen(int id);

    /** "height;rows;each row's button title,...", "" while the offers screen is closed. */
    static native String rows();

    /** The world position of a row's button. */
    static native float[] buttonAt(int index);

    /** "mode;cells" of the drawn gift calendar (0 claimed, 1 claim button, 3 tomorrow, 2 the rest), "" otherwise. */
    static native String calendar();

    /** The world centre of a calendar cell. */
    static native float[] cellAt(int index);

    /** The world position of a widget of the open calendar (224) or make-up popup (227). */
    static native float[] widgetAt(int id, String name);

    /** A label's text of the open calendar (224) or make-up popup (227). */
    static native String text(int id, String name);

    static native void setCurrency(int id, long amount);

    /** Sends the claim of an offer as the screen's claim button does. */
    static native void claim(String appId);

    /** The toasts since the last call, each ended by ";". */
    static native String takeToasts();

    static native long currency(int id);

    static native int backpack(int id);

    static native String tr(String key);
}
