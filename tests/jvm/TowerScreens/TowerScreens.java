import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.pairs;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.screenshot;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import jvmsupport.Screens;
import jvmsupport.TowerPlayer;

import java.util.Map;

/**
 * The tower screens with the desktop host, from the main city of a returning player: the hub asks
 * the host for the server time and names the running season, and the endless tower's floor screen
 * opens the first floor of a new run. Screenshots of both go to "screenshots/".
 */
public final class TowerScreens {
    private static final int HUB = 414;
    private static final int ENDLESS_FLOORS = 404;
    // Frames for a screen's opening zoom to end before its screenshot.
    private static final int OPENING = 45;

    private TowerScreens() {
    }

    public static void main(String[] args) throws Exception {
        TowerPlayer.start("tower-screens", "");
        Quovarent.loginSucc(true, TowerPlayer.LOGIN, false);
        check("the game reaches the main city", () -> framesUntil(TowerScreensProbe::cityReady, 900));

        check("the hub names the running season from the host's server time", () -> {
            TowerScreensProbe.show(HUB);
            String expected = TowerScreensProbe.tr("赛季%d").replace("%d", "1");
            return framesUntil(() -> TowerScreensProbe.seasonLine().equals(expected), 60)
                    || same("season line", TowerScreensProbe.seasonLine(), expected);
        });
        frames(OPENING);
        screenshot("tower-hub.png");

        check("the endless floor screen opens the first floor of a new run", () -> {
            TowerScreensProbe.show(ENDLESS_FLOORS);
            framesUntil(() -> Screens.isOpen(ENDLESS_FLOORS), 10);
            Map<String, String> screen = pairs(TowerScreensProbe.floorScreen());
            return same("floor", screen.get("floor"), "0") & same("number", screen.get("number"), "1")
                    & same("has missions", Integer.parseInt(screen.get("missions")) > 0, true)
                    & same("panels", screen.get("panels"), "2,3");
        });
        frames(OPENING);
        screenshot("tower-floors.png");
        finish();
    }
}
