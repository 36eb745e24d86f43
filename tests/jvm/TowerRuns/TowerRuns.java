import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.screenshot;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import jvmsupport.Screens;
import jvmsupport.TowerPlayer;
import jvmsupport.TowerRun;
import jvmsupport.TowerRunProbe;

/**
 * A run of the endless tower on the desktop host, played by taps (jvmsupport.TowerRun): the city's
 * tower building opens the hub, which names the season from the host's server time; the entry
 * screen starts a run once the host answered the day's runs; a mission of the first floor is won
 * with the hero selection, the next one is taken from the next-mission screen in the same battle
 * (status 8), the boss ends the floor with chests in the bag, its button opens the next floor, a
 * chest of the bag is opened, and the rank panel opens the leaderboard that the host's answer
 * fills. Screenshots of the hub, the floor screen and the chest opening go to "screenshots/".
 */
public final class TowerRuns {
    private static final String SEEDED_BOARD = "RVQ_SCROE_new = Mira, CN, 4194350, friend\n"
            + "RVQ_SCROE_new = Tomas, DE, 8388650, friend\n";

    private TowerRuns() {
    }

    public static void main(String[] args) throws Exception {
        TowerPlayer.start("tower-runs", SEEDED_BOARD);
        Quovarent.loginSucc(true, TowerPlayer.LOGIN, false);
        check("the game reaches the main city", () -> framesUntil(() -> Screens.isOpen(TowerRun.CITY), 900));
        TowerPlayer.reachTowers();

        TowerRun run = TowerRun.endless();
        check("the tower building opens the hub, which asks the host for the time", () -> TowerRun.openHub());
        frames(45);
        screenshot("tower-run-hub.png");
        check("the hub's endless button and the entry's fight open the first floor of a new run", () -> run.enter()
                && same("floor", run.floor().get("floor"), "0"));

        String[] layer = {""};
        check("a mission of the floor: the hero selection starts it and the auto pilot wins it", () -> {
            boolean started = run.startFromFloor(false);
            layer[0] = TowerRunProbe.battleLayer();
            return started && same("result", TowerRun.fight(), 1) && Screens.isOpen(TowerRun.NEXT_MISSION);
        });
        check("the next-mission screen loads the boss in the same battle: status 8 keeps the battle layer", () ->
                run.nextMission(true) && same("layer", TowerRunProbe.battleLayer(), layer[0]));
        check("the won boss ends the floor: back on the floor screen with chests in the bag", () ->
                same("result", TowerRun.fight(), 1) & run.backOnFloorScreen()
                        & same("chests", run.chests().isEmpty(), false));
        frames(45);
        screenshot("tower-run-floor.png");

        check("the boss's button opens the second floor", () -> run.nextFloor()
                && same("floor", run.floor().get("floor"), "1"));

        check("a chest of the bag opens: the bag holds one chest fewer", () -> {
            int type = Integer.parseInt(run.chests().split(",")[0]);

            int before = run.held(type);
            return run.showChest(type) && TowerRun.openChest(TowerRun.OPEN_CHEST)
                    && framesUntil(() -> run.held(type) == before - 1, 300);
        });
        frames(20);
        screenshot("tower-run-chest.png");

        check("the rank panel opens the leaderboard, whose rows the host's answer fills", () ->
                TowerRun.tapWhenShown(TowerRun.OPEN_CHEST, "btn_close")
                        && TowerRun.tapWhenShown(run.floorScreen(), "lay_rank_detail")
                        && framesUntil(() -> TowerRunProbe.boardRows(run.boardScreen()) >= 2, 300)
                        || same("rows", TowerRunProbe.boardRows(run.boardScreen()), 2));
        finish();
    }
}
