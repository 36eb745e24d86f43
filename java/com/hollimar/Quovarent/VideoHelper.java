package com.hollimar.Quovarent;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;

/**
 * Desktop stand-in of the host's video helper: nothing is shown; a started video reports that
 * it plays, then that it completed.
 */
public final class VideoHelper {
    private static final String CLASS = "com/hollimar/Quovarent/VideoHelper";
    public static final int EVENT_PLAYING = 0;
    public static final int EVENT_COMPLETED = 3;

    private VideoHelper() {
    }

    public static void setVideoUrl(int index, int sourceKind, String path) {
        HostCallLog.request(CLASS, "setVideoUrl", index, sourceKind, path);
    }

    public static void startVideo(int index) {
        HostCallLog.request(CLASS, "startVideo", index);
        AnswerQueue.post(1, CLASS, "nativeExecuteVideoCallback",
                () -> nativeExecuteVideoCallback(index, EVENT_PLAYING), index, EVENT_PLAYING);
        AnswerQueue.post(Sandbox.answerDelayFrames(), CLASS, "nativeExecuteVideoCallback",
                () -> nativeExecuteVideoCallback(index, EVENT_COMPLETED), index, EVENT_COMPLETED);
    }

    /** Events: 0 playing, 1 paused, 2 stopped, 3 completed, 1000 left full screen. */
    public static native void nativeExecuteVideoCallback(int index, int event);
}
