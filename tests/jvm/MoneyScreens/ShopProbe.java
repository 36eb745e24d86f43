/** Test-only natives of the probe library (tests/jvmprobe/ShopProbe.cpp) for the money screens. */
final class ShopProbe {
    private ShopProbe() {
    }

    /** The root scene has opened the main city and its menu. */
    static native boolean ready();

    static native boolean hasToken();

    /** A login answer with this token; an empty one signs the player out. */
    static native void setToken(String token);

    /** Opens a screen with an engine integer as its argument. */
    static native boolean openWith(int id, int param);

    static native void close(int id);

    static native boolean isOpen(int id);

    static native void observe(String name);

    /** Notifications and reminders since the last call, each ended by ";". */
    static native String takeLog();

    /** "key=value;..." of the save, with the product's purchase count. */
    static native String state(String product);

    static native String tr(String key);

    /** The main menu's loading of the remote "Discountpacks" into the hub. */
    static native void loadWeeklyPack();

    /** "category|pages|dots|shelf shown|talk shown|video shown|buying", or "closed". */
    static native String shopState();

    /** The world centre of the button of a cell (0 to 5) on the shop's current page. */
    static native float[] shopCellAt(int place);

    /** "page|buying" of the gift-pack screen, or "closed". */
    static native String giftState();

    /** The world centre of a named button: "buy" (210), "field" and "ok" (202), "ok" and "close" (203). */
    static native float[] buttonAt(int id, String name);

    /** The world centre of the gift-pack screen's arrow of a step (-1 or 1). */
    static native float[] giftArrowAt(int step);

    static native void setTopUpType(int type, int value);

    static native String topUpText();

    /** "buy shown|picture file" of the weekly pack, or "closed". */
    static native String weeklyState();

    static native float[] weeklyBuyAt();
}
