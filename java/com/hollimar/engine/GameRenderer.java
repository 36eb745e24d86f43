package com.hollimar.engine;

import java.util.Locale;

/**
 * The engine's Java glue: the renderer's entry points into the library, all called on the one
 * thread that runs the frames. Touch positions are surface pixels, origin at the top left.
 */
public final class GameRenderer {
    /** System property that overrides the device language tag (for example "zh-TW"). */
    public static final String LANGUAGE_PROPERTY = "quovarent.language";

    private GameRenderer() {
    }

    /** Asked by the engine for the device language. */
    public static String getLanguageTag() {
        return System.getProperty(LANGUAGE_PROPERTY, Locale.getDefault().toLanguageTag());
    }

    public static native void nativeSetPaths(String packageRoot, String writableDirectory);

    /** The surface exists (again); the first call starts the game. */
    public static native void nativeInit(int width, int height);

    /** One frame after the given time. */
    public static native void nativeRender(float deltaSeconds);

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** Typed text for the text field that holds the keyboard. */
    public static native void nativeInsertText(String text);

    public static native void nativeDeleteBackward();

    /** The return key: the text field's input ends. */
    public static native void nativeFinishInput();

    /** True when the engine handled the back key. */
    public static native boolean nativeKeyBack();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** Saves the last frame as a PNG file; true when it was written. Comes with the drawing. */
    public static native boolean nativeSaveScreenshot(String path);

    /** Whether the frame shows a node of that class (without namespaces) or node name. */
    public static native boolean nativeShows(String kind);

    /** The last frame as 0xRRGGBB pixels, rows from the top; false before the first frame or for an array of another size. */
    public static native boolean nativeCopyFrame(int[] pixels);
}
