import static jvmsupport.GameFrames.back;
import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import jvmsupport.BattlePlayer;
import jvmsupport.BattleView;
import jvmsupport.GuideProbe;
import jvmsupport.Screens;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.util.List;
import java.util.function.BooleanSupplier;

/**
 * A new player's road through the whole game on the desktop host, played by taps, drags and
 * back-key presses at the places the screens show; the probe library only tells where they are
 * and reads the save and the settings store for the checks. The clocks are fixed (the server at
 * START, the engine clock with it) and every frame is 1/30 s, so the road plays alike each time.
 * Arguments name the stages to play up to (all without any).
 */
public final class Playthrough {
    private static final long START = 1798761600L; // 2027-01-01 00:00:00 UTC
    private static final int COINS = 1;
    private static final int DIAMONDS = 2;
    private static final int MISSIONS = 300;
    private static final String FIRST_HERO = "1002";
    private static final String REVIVE_VIDEO = "You_lose";
    private static final int GIFT_PACK = 210;
    private static final int PAUSE = 80;
    private static final int SELECTION = 11;
    private static final int MENU_BATTLE = 8;
    private static final int MENU_HEROES = 9;
    private static final int HEROES = 50;
    private static final int EQUIP_LIST = 305;
    private static final int STAR_UP = 301;
    // Frames a screen takes to pop in.
    private static final int POP_IN = 15;
    // Frames the city takes to open its notices after a return.
    private static final int CITY_SETTLES = 300;

    private Playthrough() {
    }

    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("playthrough");
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(START);
        HostClock.setDeviceStart(START);
        Sandbox.setWritableDirectory(writable);
        System.loadLibrary("quovarent_jvmprobe");
        Screens.useFixedClock(START * 1000);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);

        Road road = new Road();
        road.add(1, "first start to the city", Playthrough::firstStart);
        road.add(2, "the mission screen", Playthrough::missions);
        road.add(3, "hero development", Playthrough::heroes);
        road.add(4, "towers", Playthrough::slot);
        road.add(7, "co-op", Playthrough::slot);
        check("the road was played to its end", road.run(List.of(args)));
        finish();
    }

    /** Once the screen shows the button and has popped in, a tap at it; whether it was shown. */
    static boolean tapOn(int id, String name) {
        if (!framesUntil(() -> Screens.shows(id, name), 300)) {
            System.out.println("  no " + name + " on screen " + id);
            return false;
        }
        frames(POP_IN);
        float[] at = Screens.at(id, name);
        if (at[0] < 0) {
            System.out.println("  " + name + " of screen " + id + " went away");
            return false;
        }
        tap(at);
        return true;
    }

    /** Back-key presses, a second apart, until the condition holds (at most three). */
    static boolean backUntil(BooleanSupplier condition) {
        for (int i = 0; i < 3 && !condition.getAsBoolean(); i++) {
            back();
            framesUntil(condition, 30);
        }
        return condition.getAsBoolean();
    }

    /** From the city's menu into a story mission's battle: the mission screen, the mission, the line-up. */
    private static boolean enterMission(String mission) {
        return tapOn(Screens.MENU, "#" + MENU_BATTLE) && framesUntil(() -> Screens.isOpen(MISSIONS), 60)
                && tapOn(MISSIONS, mission) && tapOn(SELECTION, "sure")
                && framesUntil(() -> Screens.isOpen(Screens.HUD) && BattleView.state().contains("heroX"), 1500);
    }

    private static void missions(Road road) {
        long coins = Screens.currency(COINS);
        long heroExp = Long.parseLong(Screens.hero(FIRST_HERO, "exp"));
        road.step("the menu's battle button, mission 101 and the line-up's confirm start the battle",
                () -> enterMission("101"));
        road.step("the HUD's buttons win it", () -> new BattlePlayer().play(9000) == 1
                && framesUntil(() -> Screens.shows(Screens.WIN, "next"), 300));
        road.step("the win screen grants coins and the line-up's experience, both saved",
                () -> Screens.currency(COINS) > coins
                        && same("saved coins", Screens.savedCurrency(COINS), Screens.currency(COINS))
                        && Long.parseLong(Screens.hero(FIRST_HERO, "exp")) > heroExp);
        road.step("its next button starts mission 102", () -> tapOn(Screens.WIN, "next")
                && framesUntil(() -> !Screens.isOpen(Screens.WIN) && BattleView.state().contains("heroX"), 1500));
        road.step("heroes who walk up to the enemies and never strike lose: the failed screen opens",
                () -> new BattlePlayer(false).play(18000) == 2 && framesUntil(
                        () -> Screens.shows(Screens.FAILED, REVIVE_VIDEO), 60));
        road.step("the back key is refused over the loss; the close button shuts the gift pack offered there",
                () -> framesUntil(() -> Screens.isOpen(GIFT_PACK), 60) && !backUntil(() -> !Screens.isOpen(GIFT_PACK))
                        && !Screens.isOpen(PAUSE) && tapOn(GIFT_PACK, "btn_close")
                        && framesUntil(() -> !Screens.isOpen(GIFT_PACK), 60));
        road.step("the failed screen offers a revive for a rewarded video, which the host plays: the battle goes on",
                () -> tapOn(Screens.FAILED, REVIVE_VIDEO) && framesUntil(() -> !Screens.isOpen(Screens.FAILED), 120)
                        && same("videos asked", HostCallLog.count("startAdBuy"), 1));
        road.step("the revived hero wins it", () -> new BattlePlayer().play(9000) == 1
                && framesUntil(() -> Screens.shows(Screens.WIN, "quit"), 300));
        road.step("the win screen's quit leads home", () -> tapOn(Screens.WIN, "quit")
                && framesUntil(() -> Screens.status() == Screens.CITY && Screens.shows(Screens.MENU, "#" + MENU_BATTLE), 1500));
    }

    /** Waits for the screens the city opens by itself (notices, calendars) and closes them with the back key. */
    private static boolean settleCity() {
        frames(CITY_SETTLES);
        return backUntil(() -> Screens.describe().matches("(1|3) \\w+, (1|3) \\w+"));
    }

    private static void heroes(Road road) {
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        road.step("the menu's hero button opens the hero screen; its equipment tab", () -> tapOn(Screens.MENU, "#" + MENU_HEROES)
                && framesUntil(() -> Screens.isOpen(HEROES), 60) && tapOn(HEROES, "btn_equip")
                && !Screens.isOpen(GIFT_PACK));
        road.step("an empty slot lists the items that fit; one is put on the first hero, saved; the list closes",
                () -> tapOn(HEROES, "lay_empty/lay_touch") && tapOn(EQUIP_LIST, "btn_change")
                        && framesUntil(() -> Screens.backpack().contains(":" + FIRST_HERO + ";"), 30)
                        && tapOn(EQUIP_LIST, "btn_close") && framesUntil(() -> !Screens.isOpen(EQUIP_LIST), 60));
        long coins = Screens.currency(COINS);
        String level = Screens.hero(FIRST_HERO, "Q");
        road.step("the skill tab raises the first skill for coins, saved", () -> tapOn(HEROES, "btn_skill")
                && tapOn(HEROES, "btn_up") && framesUntil(() -> !Screens.hero(FIRST_HERO, "Q").equals(level), 30)
                && Screens.currency(COINS) < coins
                && same("saved coins", Screens.savedCurrency(COINS), Screens.currency(COINS)));
        road.step("the star-up button opens star-up", () -> tapOn(HEROES, "btn_upStar")
                && framesUntil(() -> Screens.isOpen(STAR_UP), 60));
        System.out.println("DEBUG star " + Screens.hero(FIRST_HERO, "star") + " soul " + Screens.hero(FIRST_HERO, "soul"));
    }

    private static void slot(Road road) {
        System.out.println("road: not played yet: its screens are not built");
    }

    private static void firstStart(Road road) {
        road.step("the logo and the intro video play once", () -> framesUntil(
                () -> HostCallLog.count("startVideo") == 1, 300)
                && same("intro stored", Screens.setting("brower_morkeln_video"), "1"));
        road.step("the video's end leads into the first guided battle's dialogue",
                () -> framesUntil(() -> GuideProbe.stepCode() == 1001 && GuideProbe.lineShown(), 1500));
        road.step("the battle's guide is played by tapping what it shows",
                () -> GuideProbe.playGuide(10) && same("progress", GuideProbe.progress(), "1_5"));
        long coins = Screens.currency(COINS);
        road.step("the HUD's buttons win the battle: the win screen opens with the tutorial's reward",
                () -> new BattlePlayer().play(9000) == 1 && Screens.isOpen(Screens.WIN)
                        && framesUntil(() -> GuideProbe.isOpen(GuideProbe.REWARD), 120));
        road.step("its reward and the quit button end the win screen's guide",
                () -> GuideProbe.playGuide(5) && same("progress", GuideProbe.progress(), "2_2")
                        && Screens.currency(COINS) - coins >= 500);
        road.step("the quit leads into the city, whose guide plays to the tutorial's end",
                () -> framesUntil(() -> Screens.status() == Screens.CITY && GuideProbe.stepCode() == 1201, 900)
                        && GuideProbe.playGuide(10) && same("progress", GuideProbe.progress(), "3_5"));
        road.step("the back key closes the hero screen the tutorial opened: the city and its menu, the coins of both rewards saved",
                () -> settleCity()
                        && Screens.currency(COINS) - coins >= 1500
                        && same("saved coins", Screens.savedCurrency(COINS), Screens.currency(COINS)));
        frames(1);
    }
}
