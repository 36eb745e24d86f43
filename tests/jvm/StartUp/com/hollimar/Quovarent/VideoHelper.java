package com.hollimar.Quovarent;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;

/**
 * The video helper of the start-up test: remembers the intro key the library had stored when
 * playback was asked for, reports playing next frame and, unless the property
 * "startup.video" is "never", completed 15 frames later.
 */
public final class VideoHelper {
    private static final String CLASS = "com/hollimar/Quovarent/VideoHelper";
    public static int keyAtStart = -1;
    public static int starts;

    private VideoHelper() {
    }

    public static void setVideoUrl(int index, int sourceKind, String path) {
        HostCallLog.request(CLASS, "setVideoUrl", index, sourceKind, path);
    }

    public static void startVideo(int index) {
        HostCallLog.request(CLASS, "startVideo", index);
        keyAtStart = introKey();
        starts++;
        AnswerQueue.post(1, CLASS, "nativeExecuteVideoCallback", () -> nativeExecuteVideoCallback(index, 0), index, 0);
        if (!"never".equals(System.getProperty("startup.video"))) {
            AnswerQueue.post(15, CLASS, "nativeExecuteVideoCallback", () -> nativeExecuteVideoCallback(index, 3), index, 3);
        }
    }

    private static int introKey() {
        try {
            return (int) Class.forName("StartUpProbe").getDeclaredMethod("introKey").invoke(null);
        } catch (ReflectiveOperationException e) {
            return -2;
        }
    }

    public static native void nativeExecuteVideoCallback(int index, int event);
}
