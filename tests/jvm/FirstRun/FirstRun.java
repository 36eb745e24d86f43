import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A new player's first run on the desktop host, played by taps where the tutorial shows them:
 * the first guided battle's dialogue and highlights, its victory guide (reward and quit button),
 * then the city's guide (dialogue, the menu's hero button, a line, the new-function popup and a
 * reward). The first guided battle cannot be won yet, so the probe makes the victory screen's two
 * calls (the tutorial check and the way back to the city). Screenshots of each kind of overlay
 * go to "screenshots/" of the working directory.
 */
public final class FirstRun {
    private static final int NEW_FUNCTION = 82;
    private static final int DIALOGUE = 400;
    private static final int REWARD = 401;
    private static final int CITY = 1;
    private static final float[] ANYWHERE = {480, 320};

    private FirstRun() {
    }

    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("first-run");
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        firstBattle();
        victory();
        city();
        finish();
    }

    private static boolean atStep(int code) {
        return framesUntil(() -> FirstRunProbe.stepCode() == code, 120);
    }

    /** Taps through the lines of the open dialogue once each is shown. */
    private static boolean readDialogue(int lines) {
        for (int i = 0; i < lines; i++) {
            if (!framesUntil(FirstRunProbe::lineShown, 60)) {
                return false;
            }
            tap(ANYWHERE);
        }
        return true;
    }

    private static boolean tapHighlight(int code) {
        if (!atStep(code) || !framesUntil(FirstRunProbe::highlightSettled, 60)) {
            return false;
        }
        tap(FirstRunProbe.highlightCentre());
        return true;
    }

    private static void firstBattle() throws Exception {
        check("a fresh install starts the first guided battle with its dialogue",
                () -> framesUntil(() -> FirstRunProbe.stepCode() == 1001 && FirstRunProbe.lineShown(), 900));
        screenshot("guide-dialogue.png");
        check("three taps read the dialogue, then the pause", () -> readDialogue(3) && atStep(1002));
        check("the direction buttons' highlight shows after the pause",
                () -> framesUntil(() -> FirstRunProbe.stepCode() == 1003 && FirstRunProbe.highlightSettled(), 60));
        screenshot("guide-highlight.png");
        check("a tap at the direction buttons, then one at the attack button",
                () -> tapHighlight(1003) && tapHighlight(1004) && atStep(1005));
        screenshot("guide-line.png");
        check("the goal's line ends the first guide", () -> readDialogue(1)
                && framesUntil(() -> FirstRunProbe.stepCode() == 0, 10)
                && same("progress", FirstRunProbe.progress(), "1_5"));
    }

    private static void victory() throws Exception {
        FirstRunProbe.victory();
        check("the victory opens the reward", () -> atStep(1101) && FirstRunProbe.isOpen(REWARD));
        frames(15);
        screenshot("guide-reward.png");
        long coins = FirstRunProbe.coins();
        check("confirming grants 500 coins and highlights the quit button", () -> {
            tap(FirstRunProbe.buttonAt(REWARD));
            return same("coins", FirstRunProbe.coins() - coins, 500L) && !FirstRunProbe.isOpen(REWARD)
                    && atStep(1102);
        });
        check("a tap at the quit button ends the victory guide", () -> tapHighlight(1102)
                && framesUntil(() -> FirstRunProbe.stepCode() == 0, 10)
                && same("progress", FirstRunProbe.progress(), "2_2"));
    }

    private static void city() throws Exception {
        FirstRunProbe.returnToCity();
        check("the city starts its guide with a dialogue", () -> framesUntil(
                () -> FirstRunProbe.status() == CITY && FirstRunProbe.stepCode() == 1201, 600));
        check("two lines, the menu's hero button, one line",
                () -> readDialogue(2) && tapHighlight(1202) && atStep(1203) && readDialogue(1));
        check("the new-function popup opens", () -> atStep(1204) && FirstRunProbe.isOpen(NEW_FUNCTION));
        frames(15);
        screenshot("guide-new-function.png");
        long coins = FirstRunProbe.coins();
        check("its button, then the city's reward, end the tutorial", () -> {
            tap(FirstRunProbe.buttonAt(NEW_FUNCTION));
            if (!atStep(1205) || !framesUntil(() -> FirstRunProbe.isOpen(REWARD), 10)) {
                return false;
            }
            frames(15);
            tap(FirstRunProbe.buttonAt(REWARD));
            return same("coins", FirstRunProbe.coins() - coins, 1000L)
                    && framesUntil(() -> FirstRunProbe.stepCode() == 0, 10)
                    && same("progress", FirstRunProbe.progress(), "3_5") && !FirstRunProbe.isOpen(DIALOGUE);
        });
    }

    private static void screenshot(String name) throws Exception {
        Path file = Path.of("screenshots", name).toAbsolutePath();
        Files.createDirectories(file.getParent());
        if (!GameRenderer.nativeSaveScreenshot(file.toString())) {
            throw new IllegalStateException("no screenshot " + file);
        }
    }
}
