import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.tap;

import jvmsupport.BattlePlayer;
import jvmsupport.BattleView;
import jvmsupport.JvmCheck;
import jvmsupport.Screens;
import jvmsupport.TowerRunProbe;

/**
 * A player in the arena, by taps: into the matching screen through the tower hub, a hero into a
 * team slot through the hero selection, the match and its arena battle fought by the HUD up to the
 * result screen, whose confirm leads home. Both players of the road play it alike.
 */
final class ArenaPlayer {
    static final int HUB = 311;
    static final int MATCHING = 312;
    static final int RESULT = 313;
    static final int RANKS = 314;
    static final int ARENA_COINS = 6;
    // The name the matching screen gives an opponent without one.
    static final String STAND_BY = "Tourist 12138";
    private static final int TOWER_HUB = 414;
    private static final int SELECTION = 11;
    private static final int POP_IN = 15;

    private ArenaPlayer() {
    }

    /** The city's tower building (after the host's login when it asks for one), the hub's arena button. */
    static boolean openArena() {
        return Playthrough.openTowerHub() && Playthrough.tapOn(TOWER_HUB, "btn_arena")
                && framesUntil(() -> Screens.isOpen(HUB), 300);
    }

    /** The arena and its promotion button's matching screen. */
    static boolean openMatching() {
        return openArena() && Playthrough.tapOn(HUB, "btn_promition") && framesUntil(() -> Screens.isOpen(MATCHING), 300);
    }

    /**
     * A slot's hero selection, the hero tapped and confirmed: the line-up saved as expected, the
     * selection closed, the matching screen showing the hero in the slot.
     */
    static boolean putHero(int slot, String hero, String lineUp) {
        String frame = "img_me_hero" + slot + "_bg";
        if (!Playthrough.tapOn(MATCHING, frame + "/panel_touch") || !framesUntil(() -> Screens.isOpen(SELECTION), 60)) {
            return false;
        }
        frames(POP_IN);
        float[] at = TowerRunProbe.heroAt(hero);
        if (at[0] < 0) {
            JvmCheck.detail("the hero selection shows no hero " + hero);
            return false;
        }
        tap(at);
        return same("picked", TowerRunProbe.pickedHeroes(), hero) && tapSure()
                && framesUntil(() -> !Screens.isOpen(SELECTION), 60)
                && same("saved line-up", Screens.saved("mission_heros", "heros", "type", "7"), lineUp)
                && framesUntil(() -> Screens.content(MATCHING, frame).contains(hero + "_b.png"), 60);
    }

    private static boolean tapSure() {
        float[] sure = TowerRunProbe.heroAt("");
        if (sure[0] < 0) {
            JvmCheck.detail("the hero selection shows no confirm");
            return false;
        }
        tap(sure);
        return true;
    }

    /**
     * The match button: the name of the team the server handed over (STAND_BY for the stand-by
     * opponent when nobody else uploaded), shown through the 3-2-1
     * count-down, which leads into the arena battle; null when the battle did not start.
     */
    static String match() {
        if (!Playthrough.tapOn(MATCHING, "btn_matching")
                || !framesUntil(() -> Screens.shows(MATCHING, "lab_enemy_name"), 300)) {
            return null;
        }
        String opponent = Screens.content(MATCHING, "lab_enemy_name");
        boolean started = framesUntil(BattleView::heroOnField, 1500)
                && same("arena mission", Screens.status(), 2);
        return started ? opponent : null;
    }

    /** The arena battle fought by the HUD to the result screen; the battle's result (1 won, 2 lost), 0 for none. */
    static int fight() {
        if (!new BattlePlayer().playUntil(() -> Screens.isOpen(RESULT), 9000)) {
            return 0;
        }
        return BattleView.result();
    }

    /** The arena coins a result grants: 5 for a win, 2 for a loss. */
    static long coinsFor(int result) {
        return result == 1 ? 5 : 2;
    }

    /** The result screen's confirm, once its count-down has shown it, leads home. */
    static boolean leaveResult() {
        return Playthrough.tapOn(RESULT, "btn_sure") && framesUntil(() -> Screens.status() == Screens.CITY
                && !Screens.isOpen(RESULT) && Screens.isOpen(Screens.MENU), 1500);
    }
}
