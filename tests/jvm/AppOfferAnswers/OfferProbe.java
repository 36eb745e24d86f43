/** Test-only natives of the probe library (tests/jvmprobe/OfferProbe.cpp). */
final class OfferProbe {
    private OfferProbe() {
    }

    /** The root scene is in the main city. */
    static native boolean inCity();

    /** "received,offers,loaded,show": the start-up holder and the main menu's question (1 or 0). */
    static native String holder();

    static native void open();

    static native boolean isOpen();

    /** "height;rows;each row's button title,...", "" while the offers screen is closed. */
    static native String rows();

    /** The world position of a row's button. */
    static native float[] buttonAt(int index);

    /** Sends the claim of an offer as the screen's claim button does. */
    static native void claim(String appId);

    /** The toasts since the last call, each ended by ";". */
    static native String takeToasts();

    static native long currency(int id);

    static native int backpack(int id);

    static native String tr(String key);
}
