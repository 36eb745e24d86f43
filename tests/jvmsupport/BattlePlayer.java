package jvmsupport;

import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.press;
import static jvmsupport.GameFrames.release;

import java.util.Map;
import java.util.function.BooleanSupplier;

/**
 * A player who fights a battle with the HUD's buttons only: holds the direction button towards
 * the nearest enemy (right while none is in sight), and once one is within reach, lets go and
 * taps the attack button (or, told not to strike, stands there, and walks off a little when nothing
 * hurts him for a while). The places of the buttons and of the roles are read through BattleView
 * and Screens; the fingers are the host's touches, checked as a player's (GameFrames.press). While
 * the loading screen still plays its way out over the battle it takes every touch, and the arena's
 * count-down holds all touches back, so the player waits for both.
 */
public final class BattlePlayer {
    private static final int MOVE_FINGER = 2;
    private static final int ATTACK_FINGER = 3;
    // Nearer than this (points along the ground) the hero stops and strikes.
    private static final int REACH = 110;

    // Unhurt this long, a player who does not strike walks off for a while (an enemy may be stuck).
    private static final int UNHURT_FRAMES = 150;
    private static final int WALK_OFF_FRAMES = 30;

    private final boolean strikes;
    private String held = "";
    private boolean attacking;
    private long lastLife = -1;
    private int unhurt;
    private int walkingOff;

    /** A player who strikes the enemies in reach. */
    public BattlePlayer() {
        this(true);
    }

    /** Without strikes, a player who only walks up to the enemies and lets them win. */
    public BattlePlayer(boolean strikes) {
        this.strikes = strikes;
    }

    /**
     * Plays until the win or the failed screen opens or max frames passed; the settlement's result
     * then (1 won, 2 failed), 0 for none. (The result itself is the last settled battle's, so it
     * only counts once one of the screens shows it.)
     */
    public int play(int maxFrames) {
        boolean ended = playUntil(() -> Screens.isOpen(Screens.WIN) || Screens.isOpen(Screens.FAILED), maxFrames);
        return ended ? BattleView.result() : 0;
    }

    /** Plays until the condition holds (checked each frame) or max frames passed; whether it held. */
    public boolean playUntil(BooleanSupplier condition, int maxFrames) {
        for (int i = 0; i < maxFrames && !condition.getAsBoolean(); i++) {
            step(GameFrames.pairs(BattleView.state()));
            frames(1);
        }
        letGo();
        return condition.getAsBoolean();
    }

    private void step(Map<String, String> state) {
        if (!state.containsKey("heroX") || "1".equals(state.get("end")) || Screens.isOpen(Screens.LOADING)
                || !Sight.touchesOn()) {
            letGo();
            return;
        }
        int hero = Integer.parseInt(state.get("heroX"));
        String enemy = state.get("enemyX");
        if (!strikes && walksOff(Long.parseLong(state.get("heroLife")))) {
            hold("right");
            return;
        }
        if (enemy == null) {
            stopAttack();
            hold("right");
            return;
        }
        int distance = Integer.parseInt(enemy) - hero;
        if (Math.abs(distance) > REACH) {
            stopAttack();
            hold(distance > 0 ? "right" : "left");
            return;
        }
        hold("");
        if (strikes) {
            toggleAttack();
        }
    }

    private boolean walksOff(long life) {
        unhurt = life < lastLife ? 0 : unhurt + 1;
        lastLife = life;
        if (unhurt > UNHURT_FRAMES) {
            unhurt = 0;
            walkingOff = WALK_OFF_FRAMES;
        }
        return walkingOff-- > 0;
    }

    // Presses and lets go of the attack button on alternate frames.
    private void toggleAttack() {
        float[] button = Screens.at(Screens.HUD, "attack");
        if (button[0] < 0) {
            return;
        }
        if (attacking) {
            release(ATTACK_FINGER, button);
        } else {
            press(ATTACK_FINGER, button);
        }
        attacking = !attacking;
    }

    private void stopAttack() {
        if (attacking) {
            release(ATTACK_FINGER, Screens.at(Screens.HUD, "attack"));
            attacking = false;
        }
    }

    private void hold(String direction) {
        if (direction.equals(held)) {
            return;
        }
        if (!held.isEmpty()) {
            release(MOVE_FINGER, Screens.at(Screens.HUD, held));
        }
        held = direction;
        if (!direction.isEmpty()) {
            float[] button = Screens.at(Screens.HUD, direction);
            if (button[0] < 0) {
                held = "";
                return;
            }
            press(MOVE_FINGER, button);
        }
    }

    private void letGo() {
        stopAttack();
        hold("");
    }
}
