import jvmsupport.GameFrames;
import jvmsupport.Screens;

/**
 * Presses of a device's player on one of its own screens, from a frame hook: one button after the
 * other, each once it has shown for a while (the screen pops in first), the finger down one frame
 * and up the next.
 */
final class Presses {
    private static final int SETTLE_FRAMES = 15;
    private final int screen;
    private final String[] buttons;
    private int next;
    private int shownFor;
    private float[] down;

    Presses(int screen, String... buttons) {
        this.screen = screen;
        this.buttons = buttons.clone();
    }

    /** Called before each frame; true once every button was pressed. */
    boolean beforeFrame() {
        if (next == buttons.length) {
            return true;
        }
        if (down != null) {
            GameFrames.release(1, down);
            down = null;
            next++;
            shownFor = 0;
            return next == buttons.length;
        }
        float[] at = Screens.at(screen, buttons[next]);
        if (at[0] < 0) {
            shownFor = 0;
            return false;
        }
        if (++shownFor >= SETTLE_FRAMES) {
            down = at;
            GameFrames.press(1, at);
        }
        return false;
    }
}
