package com.hollimar.desktop;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.engine.GameRenderer;

/**
 * The host's back key, on the engine's thread: the engine's own handler first; when it leaves
 * the press, the activity's rule: the game's first-press handler (onBackDownCall), and for a
 * press that the game does not handle either the exit message (exitMessageCallback) or, within
 * two seconds of game time after the previous unhandled press, the double press
 * (OnClickBackKeyDouble). The game's calls are answers through the answer queue.
 */
public final class BackKey {
    public static final int DOUBLE_PRESS_FRAMES = 2 * DesktopMain.FRAMES_PER_SECOND;
    private static final String HOST = "com/hollimar/Quovarent/Quovarent";

    private long lastUnhandled = Long.MIN_VALUE / 2;

    /** A press before frame FRAME. */
    public void press(long frame) {
        if (GameRenderer.nativeKeyBack()) {
            return;
        }
        AnswerQueue.post(0, HOST, "onBackDownCall", () -> {
            if (!Quovarent.onBackDownCall()) {
                unhandled(frame);
            }
        });
    }

    private void unhandled(long frame) {
        if (frame - lastUnhandled <= DOUBLE_PRESS_FRAMES) {
            lastUnhandled = Long.MIN_VALUE / 2;
            AnswerQueue.post(0, HOST, "OnClickBackKeyDouble", Quovarent::OnClickBackKeyDouble);
        } else {
            lastUnhandled = frame;
            AnswerQueue.post(0, HOST, "exitMessageCallback", Quovarent::exitMessageCallback);
        }
    }
}
