package com.Tarvex.Quovarent;

/** Desktop stand-in of the purchase helper: the sandbox reports completed purchases through it. */
public final class VZHelper {
    private VZHelper() {
    }

    public static native void buyComplete(String productId);
}
