import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.GuideProbe.DIALOGUE;
import static jvmsupport.GuideProbe.NEW_FUNCTION;
import static jvmsupport.GuideProbe.REWARD;
import static jvmsupport.GuideProbe.atStep;
import static jvmsupport.GuideProbe.confirm;
import static jvmsupport.GuideProbe.readDialogue;
import static jvmsupport.GuideProbe.tapHighlight;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.engine.GameRenderer;
import jvmsupport.BattlePlayer;
import jvmsupport.GuideProbe;
import jvmsupport.Screens;

import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A new player's first run on the desktop host, played by taps where the tutorial shows them:
 * the first guided battle's dialogue and highlights, the fight won with the HUD's buttons, the win
 * screen's guide (reward and its quit button, which leads home), then the city's guide (dialogue,
 * the menu's hero button, a line, the new-function popup and a reward). Screenshots of each kind
 * of overlay go to "screenshots/" of the working directory.
 */
public final class FirstRun {
    private static final long START_MILLISECONDS = 1798761600000L;
    private FirstRun() {
    }

    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("first-run");
        System.loadLibrary("quovarent_jvmprobe");
        // Fixed clocks: each frame lets the loading threads finish first, so a busy machine takes
        // the same frames to reach the battle.
        Screens.useFixedClock(START_MILLISECONDS);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        firstBattle();
        victory();
        city();
        finish();
    }

    private static void firstBattle() throws Exception {
        check("a fresh install starts the first guided battle with its dialogue",
                () -> framesUntil(() -> GuideProbe.stepCode() == 1001 && GuideProbe.lineShown(), 900));
        screenshot("guide-dialogue.png");
        check("three taps read the dialogue, then the pause", () -> readDialogue(3) && atStep(1002));
        check("the direction buttons' highlight shows after the pause",
                () -> framesUntil(() -> GuideProbe.stepCode() == 1003 && GuideProbe.highlightSettled(), 60));
        screenshot("guide-highlight.png");
        check("a tap at the direction buttons, then one at the attack button",
                () -> tapHighlight(1003) && tapHighlight(1004) && atStep(1005));
        screenshot("guide-line.png");
        check("the goal's line ends the first guide", () -> readDialogue(1)
                && framesUntil(() -> GuideProbe.stepCode() == 0, 10)
                && same("progress", GuideProbe.progress(), "1_5"));
    }

    private static void victory() throws Exception {
        check("the HUD's buttons win the battle and its win screen opens the reward",
                () -> new BattlePlayer().play(9000) == 1 && Screens.isOpen(Screens.WIN) && atStep(1101)
                        && GuideProbe.isOpen(REWARD));
        frames(15);
        screenshot("guide-reward.png");
        long coins = Screens.currency(1);
        check("confirming grants 500 coins and highlights the quit button", () -> {
            tap(GuideProbe.buttonAt(REWARD));
            return same("coins", Screens.currency(1) - coins, 500L) && !GuideProbe.isOpen(REWARD)
                    && atStep(1102);
        });
        check("a tap at the quit button ends the victory guide", () -> tapHighlight(1102)
                && framesUntil(() -> GuideProbe.stepCode() == 0, 10)
                && same("progress", GuideProbe.progress(), "2_2"));
    }

    private static void city() throws Exception {
        check("the win screen's quit leads home, where the city starts its guide with a dialogue", () -> framesUntil(
                () -> Screens.status() == Screens.CITY && GuideProbe.stepCode() == 1201, 900));
        check("two lines, then the menu's hero button highlighted", () -> readDialogue(2) && atStep(1202)
                && framesUntil(GuideProbe::highlightSettled, 60));
        screenshot("guide-city-highlight.png");
        check("a tap at the hero button, then one line", () -> tapHighlight(1202) && atStep(1203) && readDialogue(1));
        check("the new-function popup opens", () -> atStep(1204) && GuideProbe.isOpen(NEW_FUNCTION));
        frames(15);
        screenshot("guide-new-function.png");
        long coins = Screens.currency(1);
        check("its button, then the city's reward, end the tutorial", () -> {
            tap(GuideProbe.buttonAt(NEW_FUNCTION));
            if (!atStep(1205) || !confirm(REWARD)) {
                return false;
            }
            return same("coins", Screens.currency(1) - coins, 1000L)
                    && framesUntil(() -> GuideProbe.stepCode() == 0, 10)
                    && same("progress", GuideProbe.progress(), "3_5") && !GuideProbe.isOpen(DIALOGUE);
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
