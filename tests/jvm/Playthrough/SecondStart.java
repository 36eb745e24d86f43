import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import jvmsupport.GuideProbe;
import jvmsupport.JavaProcess;
import jvmsupport.Screens;

import java.io.IOException;
import java.nio.file.Path;
import java.time.ZoneOffset;

/**
 * The game started again, in a process of its own, on a writable directory the road left: it
 * must open the city (no tutorial, no first battle) with the currencies, heroes and items earned,
 * and the back key leads out of the game.
 */
public final class SecondStart {
    private static final int DATA_SAVE = 221;
    private static final int EXIT = 222;
    private SecondStart() {
    }

    /** Runs a second start on the directory in a child process; whether all its checks passed. */
    static boolean runIn(Path writable, String earned) throws IOException, InterruptedException {
        return JavaProcess.start("SecondStart", writable.toString(), earned).waitFor() == 0;
    }

    /** Arguments: the writable directory, the coins and the diamonds earned. */
    public static void main(String[] args) {
        Path writable = Path.of(args[0]);
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(Playthrough.START);
        Sandbox.setWritableDirectory(writable);
        Sandbox.setCloudDirectory(writable.resolveSibling(writable.getFileName() + "-cloud"));
        Playthrough.startGame(writable, Playthrough.START * 1000 + 3_600_000);
        check("second start: the city opens without a tutorial or a first battle",
                () -> framesUntil(() -> Screens.isOpen(Screens.CITY) && Screens.isOpen(Screens.MENU), 1500)
                        && GuideProbe.stepCode() == 0);
        check("second start: the coins and diamonds earned are there",
                () -> same("coins and diamonds", Screens.currency(1) + " " + Screens.currency(2), args[1]));
        check("second start: the first hero's star, the recruit and the worn item are there",
                () -> same("star", Screens.hero("1002", "star"), "2") & same("recruit", Screens.hero("1004", "owen"), "1")
                        & same("worn", Screens.backpack().contains(":1002;"), true));
        check("second start: two back-key presses, the save dialog's save and the exit dialog's quit end the game",
                () -> Playthrough.settleCity() && Playthrough.backTwice() && Playthrough.tapOn(DATA_SAVE, "BTN_save")
                        && Playthrough.tapOn(EXIT, "BTN_tuichu") && framesUntil(Screens::ended, 30));
        finish();
    }
}
