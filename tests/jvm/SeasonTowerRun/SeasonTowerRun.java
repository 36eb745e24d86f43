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
 * A run of the season tower on the desktop host, played by taps (jvmsupport.TowerRun): the hub's
 * season button asks the host for the server time and opens the season entry, whose fight opens
 * the first floor; a mission won with the hero selection, the boss taken from the next-mission
 * screen in the same battle (status 10), its season chests in the bag; the rank panel's
 * leaderboard filled by the host's answer; then from the city the season chest bag, where a
 * chest opens with a key. Screenshots of the season floor screen and the chest opening go to
 * "screenshots/".
 */
public final class SeasonTowerRun {
    private static final String SEEDED_BOARD = "RVQ_SEASON_SCORE_1 = Mira, CN, 4194350\n"
            + "RVQ_SEASON_SCORE_1 = Tomas, DE, 8388650\n";

    private SeasonTowerRun() {
    }

    public static void main(String[] args) throws Exception {
        TowerPlayer.start("season-tower-run", SEEDED_BOARD);
        Quovarent.loginSucc(true, TowerPlayer.LOGIN, false);
        check("the game reaches the main city", () -> framesUntil(() -> Screens.isOpen(TowerRun.CITY), 900));
        TowerPlayer.reachTowers();

        TowerRun run = TowerRun.season();
        check("the hub's season button, answered with the server time, and the entry's fight open the first floor",
                () -> TowerRun.openHub() && run.enter() && same("floor", run.floor().get("floor"), "0"));
        frames(45);
        screenshot("season-run-floor.png");

        String[] layer = {""};
        check("a mission of the floor: the hero selection starts it and the auto pilot wins it", () -> {
            boolean started = run.startFromFloor(false);
            layer[0] = TowerRunProbe.battleLayer();
            return started && same("result", TowerRun.fight(), 1) && Screens.isOpen(TowerRun.NEXT_MISSION);
        });
        check("the next-mission screen loads the boss in the same battle: status 10 keeps the battle layer", () -> {
            boolean loaded = run.nextMission(true);
            return loaded && same("layer", TowerRunProbe.battleLayer(), layer[0]);
        });
        check("the won boss ends the floor: back on the floor screen with season chests in the bag", () ->
                same("result", TowerRun.fight(), 1) & run.backOnFloorScreen()
                        & same("chests", run.chests().isEmpty(), false));

        check("the rank panel opens the season leaderboard, whose rows the host's answer fills", () ->
                TowerRun.tapWhenShown(run.floorScreen(), "lay_rank_detail")
                        && framesUntil(() -> TowerRunProbe.boardRows(run.boardScreen()) >= 2, 300)
                        || same("rows", TowerRunProbe.boardRows(run.boardScreen()), 2));

        check("in the city's season chest bag a chest opens with a key: one key and one chest fewer", () -> {
            int keys = TowerRunProbe.keys();
            int chests = run.heldAll();
            boolean shown = TowerRun.close(run.boardScreen()) && TowerRun.close(run.floorScreen())
                    && closeHubIfOpen() && TowerRun.showSeasonChest() && TowerRun.openChest(TowerRun.SEASON_OPEN_CHEST);
            return shown && framesUntil(() -> run.heldAll() == chests - 1, 300)
                    & same("keys", TowerRunProbe.keys(), keys - 1);
        });
        frames(20);
        screenshot("season-run-chest.png");
        finish();
    }

    private static boolean closeHubIfOpen() {
        return !Screens.isOpen(TowerRun.HUB) || TowerRun.close(TowerRun.HUB);
    }
}
