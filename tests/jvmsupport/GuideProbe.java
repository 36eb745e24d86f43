package jvmsupport;

import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.tap;

/**
 * The running tutorial as the probe library (tests/jvmprobe/GuideProbe.cpp) shows it, and a
 * player who taps where it shows: the dialogue's lines, the highlighted rectangles and the buttons
 * of the reward and the new-function popup.
 */
public final class GuideProbe {
    public static final int NEW_FUNCTION = 82;
    public static final int DIALOGUE = 400;
    public static final int REWARD = 401;
    // Frames a popped-in screen takes to reach its place.
    private static final int POP_IN = 15;

    private GuideProbe() {
    }

    /** The code of the running tutorial step, 0 without one. */
    public static native int stepCode();

    /** The saved tutorial progress, "guide_stepIndex". */
    public static native String progress();

    /** The guide layer is on the stage and its mask's hole has reached the rectangle. */
    public static native boolean highlightSettled();

    /** The world centre of the highlighted rectangle; a tap there aims at what its hole shows. */
    public static native float[] highlightCentre();

    /** The window's centre while the dialogue is open, where a tap reads on; x -1 when closed. */
    public static native float[] dialogueAt();

    /** The dialogue is open and its current line is shown. */
    public static native boolean lineShown();

    public static native boolean isOpen(int id);

    /** The world centre of the confirm button of the reward (401) or the new-function popup (82). */
    public static native float[] buttonAt(int id);

    /** A step's highlight is shown (a pause step has a guide layer without one). */
    private static boolean highlighted() {
        float[] centre = highlightCentre();
        return centre[0] > 0 || centre[1] > 0;
    }

    /** Runs frames until the step with the code runs. */
    public static boolean atStep(int code) {
        return framesUntil(() -> stepCode() == code, 120);
    }

    /** Taps through the lines of the open dialogue once each is shown. */
    public static boolean readDialogue(int lines) {
        for (int i = 0; i < lines; i++) {
            if (!framesUntil(GuideProbe::lineShown, 60)) {
                return false;
            }
            tap(dialogueAt());
        }
        return true;
    }

    /** Taps the centre of the step's highlight once the hole has reached it. */
    public static boolean tapHighlight(int code) {
        if (!atStep(code) || !framesUntil(GuideProbe::highlightSettled, 60)) {
            return false;
        }
        tap(highlightCentre());
        return true;
    }

    /** Taps the confirm button of the screen (401 or 82) once it has popped in. */
    public static boolean confirm(int id) {
        if (!framesUntil(() -> isOpen(id), 10)) {
            return false;
        }
        frames(POP_IN);
        tap(buttonAt(id));
        return true;
    }

    /** Plays the running guide to its end by tapping what each step shows; whether it ended. */
    public static boolean playGuide(int maxSteps) {
        for (int steps = 0; steps < maxSteps; steps++) {
            if (!framesUntil(() -> stepCode() == 0 || isOpen(DIALOGUE) || isOpen(REWARD) || isOpen(NEW_FUNCTION)
                    || (highlightSettled() && highlighted()), 120)) {
                return false;
            }
            if (stepCode() == 0) {
                return true;
            }
            boolean tapped = isOpen(DIALOGUE) ? readDialogue(1)
                    : isOpen(REWARD) ? confirm(REWARD)
                    : isOpen(NEW_FUNCTION) ? confirm(NEW_FUNCTION)
                    : tapHighlight(stepCode());
            if (!tapped) {
                return false;
            }
        }
        return false;
    }
}
