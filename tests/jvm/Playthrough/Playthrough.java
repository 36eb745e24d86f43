import static jvmsupport.GameFrames.back;
import static jvmsupport.GameFrames.drag;
import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.lastArguments;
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
import jvmsupport.GameFrames;
import jvmsupport.GuideProbe;
import jvmsupport.JvmCheck;
import jvmsupport.Screens;
import jvmsupport.TowerRun;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.util.Arrays;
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
    static final long START = 1798761600L; // 2027-01-01 00:00:00 UTC
    private static final int COINS = 1;
    private static final int DIAMONDS = 2;
    private static final int MISSIONS = 300;
    private static final String FIRST_HERO = "1002";
    private static final String REVIVE_VIDEO = "You_lose";
    private static final int GIFT_PACK = 210;
    private static final int PAUSE = 80;
    private static final int SHOP = 70;
    private static final int DATA_SAVE = 221;
    private static final int EXIT = 222;
    private static final int RESTORED = 207;
    private static final int WHEEL = 215;
    private static final int SETTINGS = 220;
    private static final int CHESTS = 60;
    private static final int CHEST_PRIZE = 61;
    private static final String GIFT_CODE = "ROAD2027";
    private static final String SOUL_STONE = "201";
    private static final int SELECTION = 11;
    private static final int MENU_BATTLE = 8;
    private static final int MENU_HEROES = 9;
    private static final int HEROES = 50;
    private static final int EQUIP_LIST = 305;
    private static final int STAR_UP = 301;
    private static final int RECRUITING = 212;
    private static final int ALERT = 84;
    private static final String RECRUIT = "1004";
    // Frames a screen takes to pop in.
    private static final int POP_IN = 15;
    // Frames the city takes to open its notices after a return.
    private static final int CITY_SETTLES = 300;
    private static final int TOWER_HUB = 414;
    private static final int PARTNER_AD = 504;
    private static final String SEASON = "1,2027-01-01 00:00:00,2027-12-31 23:59:59";
    // The season data file's key price in diamonds and key maximum.
    private static final int KEY_PRICE = 10;
    private static final int KEY_MAX = 10;
    private static Path cloud;
    private static AccountServerProcess accountServer;

    private Playthrough() {
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Road road = new Road(Files.createTempDirectory("playthrough-log").resolve("game.log"));
        Path writable = Files.createTempDirectory("playthrough");
        HostClock.setZone(ZoneOffset.UTC);
        HostClock.setServerStart(START);
        HostClock.setDeviceStart(START);
        Sandbox.setWritableDirectory(writable);
        cloud = Files.createTempDirectory("playthrough-cloud");
        Sandbox.setCloudDirectory(cloud);
        Path codes = writable.resolve("gift-codes.properties");
        Files.writeString(codes, GIFT_CODE + " = " + SOUL_STONE + "_10;301_1;1_5000\n", StandardCharsets.UTF_8);
        Sandbox.loadGiftCodes(codes);
        startGame(writable, START * 1000);
        // Up before the first login, which uploads the arena team.
        accountServer = AccountServerProcess.start();
        Screens.setSetting("account_server", accountServer.address());

        road.add(1, "first start to the city", Playthrough::firstStart);
        road.add(2, "the mission screen", Playthrough::missions);
        road.add(6, "the shop", Playthrough::shop);
        road.add(3, "hero development", Playthrough::heroes);
        road.add(4, "towers", Playthrough::towers);
        road.add(5, "the arena", Playthrough::arena);
        road.add(7, "co-op", CoopStage::play);
        road.add(8, "cloud save, restore, the back key out and a second start", Playthrough::leaving);
        check("the road was played to its end", road.run(List.of(args)));
        finish();
    }

    /** The game of the probe library on the writable directory, its engine clock fixed at the moment. */
    static void startGame(Path writable, long clockMilliseconds) {
        System.loadLibrary("quovarent_jvmprobe");
        Screens.useFixedClock(clockMilliseconds);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
    }

    /** Once the screen shows the button and has popped in, a tap at it; whether it was shown. */
    static boolean tapOn(int id, String name) {
        if (!framesUntil(() -> Screens.shows(id, name), 300)) {
            JvmCheck.detail("no " + name + " on screen " + id);
            return false;
        }
        frames(POP_IN);
        float[] at = Screens.at(id, name);
        if (at[0] < 0) {
            JvmCheck.detail(name + " of screen " + id + " went away");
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

    /** From the city's menu, the mission screen's mission tapped. */
    static boolean chooseMission(String mission) {
        return tapOn(Screens.MENU, "#" + MENU_BATTLE) && framesUntil(() -> Screens.isOpen(MISSIONS), 60)
                && tapOn(MISSIONS, mission);
    }

    /** From the city's menu into a story mission's battle: the mission screen, the mission, the line-up. */
    static boolean enterMission(String mission) {
        return chooseMission(mission) && tapOn(SELECTION, "sure") && framesUntil(BattleView::heroOnField, 1500);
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
                && framesUntil(() -> Screens.status() == Screens.CITY
                        && Screens.shows(Screens.MENU, "#" + MENU_BATTLE), 1500));
    }

    /** A story mission won from the mission screen by the HUD, home by the win screen's quit: the progress saved after it. */
    private static void winStory(Road road, String mission, String reached) {
        long diamonds = Screens.currency(DIAMONDS);
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        road.step("mission " + mission + ", the story's furthest, is won by the HUD from the mission screen",
                () -> same("progress", Screens.missionProgress(), mission) && enterMission(mission)
                        && new BattlePlayer().play(9000) == 1 && framesUntil(() -> Screens.shows(Screens.WIN, "quit"), 300));
        road.step("the win saves the progress " + reached + " and pays the first pass's diamonds; its quit (and the partner's interstitial it may show) leads home",
                () -> same("saved progress", Screens.save("mission"), reached) && Screens.currency(DIAMONDS) > diamonds
                        && same("saved diamonds", Screens.savedCurrency(DIAMONDS), Screens.currency(DIAMONDS))
                        && tapOn(Screens.WIN, "quit") && closePartnerAd() && framesUntil(() -> Screens.status() == Screens.CITY
                                && Screens.shows(Screens.MENU, "#" + MENU_BATTLE), 1500));
    }

    /** The partner's interstitial, when the win screen's quit opens it, shut by its close button once that shows. */
    static boolean closePartnerAd() {
        if (!framesUntil(() -> Screens.isOpen(PARTNER_AD), POP_IN)) {
            return true;
        }
        return framesUntil(() -> Screens.shows(PARTNER_AD, "btn_close"), 600) && tapOn(PARTNER_AD, "btn_close")
                && framesUntil(() -> !Screens.isOpen(PARTNER_AD), 60);
    }

    private static void towers(Road road) {
        winStory(road, "4001", "4025");
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        road.step("the tower building lets the player past the story's gate into the tower hub "
                + "(after the host's login when it asks for one)", () -> {
                    Sandbox.setRemoteSetting("season_now", SEASON);
                    return openTowerHub();
                });
        TowerRun run = TowerRun.endless();
        road.step("the hub's endless button and the entry's fight open the first floor of a new run",
                () -> run.enter() && same("floor", run.floor().get("floor"), "0"));
        road.step("a mission of the floor: the hero selection starts it, the HUD's buttons win it, the next-mission screen opens",
                () -> run.startFromFloor(false) && new BattlePlayer().playUntil(() -> Screens.isOpen(TowerRun.NEXT_MISSION), 9000));
        road.step("the next-mission screen loads the floor's boss, won by the HUD: back on the floor screen with chests in the bag",
                () -> run.nextMission(true) && new BattlePlayer().playUntil(() -> Screens.status() == Screens.CITY
                        && Screens.isOpen(run.floorScreen()), 9000) && run.backOnFloorScreen()
                        && same("chests", run.chests().isEmpty(), false));
        road.step("the boss's button opens the second floor", () -> run.nextFloor()
                && same("floor", run.floor().get("floor"), "1"));
        road.step("a chest of the bag opens: the bag holds one chest fewer; its close button shuts it", () -> {
            int type = Integer.parseInt(run.chests().split(",")[0]);
            int before = run.held(type);
            return run.showChest(type) && TowerRun.openChest(TowerRun.OPEN_CHEST)
                    && framesUntil(() -> run.held(type) == before - 1, 300) && TowerRun.close(TowerRun.OPEN_CHEST);
        });
        TowerRun season = TowerRun.season();
        road.step("the floor screen's close button leads back to the hub, whose season button opens the season tower's "
                + "first floor", () -> TowerRun.close(run.floorScreen())
                        && (Screens.isOpen(TOWER_HUB) || TowerRun.openHub())
                        && season.enter() && same("floor", season.floor().get("floor"), "0"));
        road.step("a season mission: the hero selection starts it, the HUD's buttons win it, the next-mission screen opens",
                () -> season.startFromFloor(false)
                        && new BattlePlayer().playUntil(() -> Screens.isOpen(TowerRun.NEXT_MISSION), 9000));
        road.step("the next-mission screen's back button leads home to the season floor screen; its close button "
                + "and the hub's shut them", () -> TowerRun.tapWhenShown(TowerRun.NEXT_MISSION, "btn_back")
                        && framesUntil(() -> Screens.status() == Screens.CITY && Screens.isOpen(season.floorScreen()), 1500)
                        && TowerRun.close(season.floorScreen())
                        && (!Screens.isOpen(TOWER_HUB) || TowerRun.close(TOWER_HUB)));
        seasonChest(road, season);
    }

    /** In the city's season chest bag a key bought for diamonds, then a chest of the bag opened with a key. */
    private static void seasonChest(Road road, TowerRun season) {
        long diamonds = Screens.currency(DIAMONDS);
        road.step("the menu's season chest button opens the bag, whose key offer sells a key for " + KEY_PRICE
                + " diamonds: a new player's full " + KEY_MAX + " keys and one more, saved",
                () -> same("keys stored before", savedKeys(), "") && TowerRun.openSeasonBag() && TowerRun.buySeasonKey()
                        && same("saved keys", savedKeys(), String.valueOf(KEY_MAX + 1))
                        && same("diamonds", Screens.currency(DIAMONDS), diamonds - KEY_PRICE)
                        && same("saved diamonds", Screens.savedCurrency(DIAMONDS), Screens.currency(DIAMONDS)));
        int chests = season.heldAll();
        String wealth = savedWealth();
        road.step("a chest of the bag opens with a key: one key and one chest fewer in the save, the chest's reward "
                + "saved; the opening screen and the bag close", () -> same("chests held", chests > 0, true)
                        && TowerRun.touchSeasonChest() && TowerRun.openChest(TowerRun.SEASON_OPEN_CHEST)
                        && framesUntil(() -> season.heldAll() == chests - 1, 300)
                        && same("saved keys", savedKeys(), String.valueOf(KEY_MAX))
                        && same("reward saved", savedWealth().equals(wealth), false)
                        && same("saved coins", Screens.savedCurrency(COINS), Screens.currency(COINS))
                        && TowerRun.close(TowerRun.SEASON_OPEN_CHEST) && TowerRun.close(TowerRun.SEASON_BAG));
    }

    // The season keys stored in the save ("" while none is: a new player holds the key maximum).
    private static String savedKeys() {
        return Screens.saved("season_key", "column2", "column1", "9999");
    }

    // The saved coins, diamonds and backpack, which a chest's reward adds to.
    private static String savedWealth() {
        return Screens.savedCurrency(COINS) + ";" + Screens.savedCurrency(DIAMONDS) + ";" + Screens.backpack();
    }

    private static void arena(Road road) throws Exception {
        AccountServerProcess server = accountServer;
        road.step("the first login uploaded the arena team", () -> same("uploads", server.count("uploadpvpscore.json"), 1));
        winStory(road, "4025", "4026");
        Sandbox.setRemoteSetting("Arena_IsOpen", "true");
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        road.step("the tower hub's arena button opens the arena, its promotion button the matching screen",
                () -> ArenaPlayer.openMatching() && same("phase asked", server.count("pvpinfo.json"), 1)
                        && same("own arena data asked", server.count("findpvpobject.json"), 1));
        road.step("the first team slot's hero selection puts a hero in the slot: saved, shown on the matching screen",
                () -> ArenaPlayer.putHero(1, FIRST_HERO, "1;" + FIRST_HERO + ";2;;3;"));
        road.step("the match button uploads the team; with no other team on the server the nameless stand-by opponent is "
                + "matched and the count-down starts the arena battle",
                () -> same("opponent", ArenaPlayer.match(), ArenaPlayer.STAND_BY)
                        && same("uploads", server.count("uploadpvpscore.json"), 2));
        long coins = Screens.currency(ArenaPlayer.ARENA_COINS);
        int[] result = new int[1];
        road.step("the HUD fights it to the result screen, which pays the arena coins (saved) and reports the result",
                () -> (result[0] = ArenaPlayer.fight()) != 0
                        && same("arena coins", Screens.currency(ArenaPlayer.ARENA_COINS) - coins,
                                ArenaPlayer.coinsFor(result[0]))
                        && same("saved arena coins", Screens.savedCurrency(ArenaPlayer.ARENA_COINS),
                                Screens.currency(ArenaPlayer.ARENA_COINS))
                        && framesUntil(() -> server.count("dopvpresult.json") == 1, 60));
        road.step("the result's confirm leads home, where the matching screen opens again",
                () -> ArenaPlayer.leaveResult() && framesUntil(() -> Screens.isOpen(ArenaPlayer.MATCHING), 300));
        road.step("a second phone restored from a copy of this save signs in as another player, is matched against "
                + "the uploaded team, fights it and sees its result", () -> ArenaRival.runOn(Sandbox.writableDirectory(),
                        Sandbox.nickName()) && same("uploads", server.count("uploadpvpscore.json"), 3)
                        && same("results", server.count("dopvpresult.json"), 2));
        road.step("the matching screen's rank button lists the rival's row with the score the server now holds",
                () -> tapOn(ArenaPlayer.MATCHING, "btn_rank") && framesUntil(() -> Screens.content(ArenaPlayer.RANKS, "")
                        .matches(".*\\|" + ArenaRival.USER + "\\|Power:\\|\\d+\\|" + ArenaRival.SCORE + "\\|.*"), 300));
        road.step("the close buttons leave the rank list and the matching screen",
                () -> tapOn(ArenaPlayer.RANKS, "btn_close") && framesUntil(() -> !Screens.isOpen(ArenaPlayer.RANKS), 60)
                        && tapOn(ArenaPlayer.MATCHING, "btn_close")
                        && framesUntil(() -> !Screens.isOpen(ArenaPlayer.MATCHING), 60));
        server.stop();
    }

    /** Waits for the screens the city opens by itself (notices, calendars) and closes them with the back key. */
    static boolean settleCity() {
        frames(CITY_SETTLES);
        return backUntil(() -> Screens.describe().matches("(1|3) \\w+, (1|3) \\w+"));
    }

    /** The city's tower building opens the tower hub; when it asks the host's login first, a second tap after it. */
    static boolean openTowerHub() {
        int logins = HostCallLog.count("startLogin");
        if (!tapBuilding("tower") || !framesUntil(() -> Screens.isOpen(TOWER_HUB)
                || HostCallLog.count("startLogin") > logins, 120)) {
            return false;
        }
        if (!Screens.isOpen(TOWER_HUB)) {
            frames(30);
            if (!tapBuilding("tower")) {
                return false;
            }
        }
        return framesUntil(() -> Screens.isOpen(TOWER_HUB), 120);
    }

    /** Drags the city until the building's button is in view, then taps it. */
    static boolean tapBuilding(String key) {
        String button = "btn_" + key;
        for (int i = 0; i < 4; i++) {
            float[] at = Screens.at(Screens.CITY, button);
            if (at[0] >= 60 && at[0] <= 900) {
                return tapOn(Screens.CITY, button);
            }
            float shift = Math.max(-400, Math.min(400, 480 - at[0]));
            drag(new float[] {480, 320}, new float[] {480 + shift, 320}, 10);
            frames(30);
        }
        JvmCheck.detail("the city never shows " + button);
        return false;
    }

    private static void shop(Road road) {
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        long diamonds = Screens.currency(DIAMONDS);
        road.step("the shop building opens the shop; a diamond cell is bought from the sandbox store",
                () -> tapBuilding("shop") && framesUntil(() -> Screens.isOpen(SHOP), 60) && tapOn(SHOP, "cell1")
                        && framesUntil(() -> Screens.currency(DIAMONDS) > diamonds, 120)
                        && same("payments", HostCallLog.count("gotoPay"), 1)
                        && same("saved diamonds", Screens.savedCurrency(DIAMONDS), Screens.currency(DIAMONDS)));
        String wealth0 = Screens.currency(COINS) + ";" + Screens.currency(DIAMONDS);
        int videos = HostCallLog.count("startAdBuy");
        road.step("the shop's video button plays a rewarded video, which pays",
                () -> tapOn(SHOP, "Shop")
                        && framesUntil(() -> !wealth0.equals(Screens.currency(COINS) + ";" + Screens.currency(DIAMONDS)), 120)
                        && same("videos asked", HostCallLog.count("startAdBuy"), videos + 1));
        road.step("the back key closes the shop", () -> backUntil(() -> !Screens.isOpen(SHOP)));
        road.step("the menu's settings open on the gift-code tab, the code is typed and redeemed for the star-up's items",
                () -> tapOn(Screens.MENU, "btn_setting") && framesUntil(() -> Screens.isOpen(SETTINGS), 60)
                        && tapOn(SETTINGS, "BTN_cdk") && tapOn(SETTINGS, "TEXTFIELD_cdk") && type(GIFT_CODE)
                        && tapOn(SETTINGS, "BTN_ok")
                        && framesUntil(() -> (";" + Screens.backpack()).contains(";" + SOUL_STONE + ":10:"), 120)
                        && same("code asked", lastArguments("useCdkey"), "[" + GIFT_CODE + "]"));
        road.step("the back key closes the settings", () -> backUntil(() -> !Screens.isOpen(SETTINGS)));
        long wealth = Screens.currency(COINS) + Screens.currency(DIAMONDS);
        road.step("the chest building's single draw pays and opens its prize; the prize screen closes",
                () -> tapBuilding("case") && framesUntil(() -> Screens.isOpen(CHESTS), 60) && tapOn(CHESTS, "one")
                        && framesUntil(() -> Screens.isOpen(CHEST_PRIZE), 120)
                        && Screens.currency(COINS) + Screens.currency(DIAMONDS) < wealth
                        && tapOn(CHEST_PRIZE, "close") && framesUntil(() -> !Screens.isOpen(CHEST_PRIZE), 60));
        road.step("the back key closes the chests", () -> backUntil(() -> !Screens.isOpen(CHESTS)));
        String before = Screens.backpack() + Screens.currency(COINS) + ";" + Screens.currency(DIAMONDS);
        road.step("the lucky wheel's spin pays and gives a prize, saved; its close button leaves",
                () -> tapBuilding("soltmachine") && framesUntil(() -> Screens.isOpen(WHEEL), 60)
                        && tapOn(WHEEL, "start")
                        && framesUntil(() -> !before.equals(Screens.backpack() + Screens.currency(COINS) + ";"
                                + Screens.currency(DIAMONDS)), 600)
                        && same("saved diamonds", Screens.savedCurrency(DIAMONDS), Screens.currency(DIAMONDS))
                        && tapOn(WHEEL, "Button_close") && framesUntil(() -> !Screens.isOpen(WHEEL), 60));
    }

    /** Typed text and the return key, as the host's keyboard sends them. */
    private static boolean type(String text) {
        GameFrames.sent("typed " + text);
        GameRenderer.nativeInsertText(text);
        GameRenderer.nativeFinishInput();
        frames(2);
        return true;
    }

    private static void heroes(Road road) {
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        road.step("the menu's hero button opens the hero screen; its equipment tab",
                () -> tapOn(Screens.MENU, "#" + MENU_HEROES)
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
        road.step("star-up takes the soul stones from the gift code and raises the first hero a star, saved",
                () -> tapOn(HEROES, "btn_upStar") && framesUntil(() -> Screens.isOpen(STAR_UP), 60)
                        && tapOn(STAR_UP, "btn_upStar")
                        && framesUntil(() -> Screens.hero(FIRST_HERO, "star").equals("2"), 60)
                        && !(";" + Screens.backpack()).contains(";" + SOUL_STONE + ":") && tapOn(STAR_UP, "btn_close")
                        && framesUntil(() -> !Screens.isOpen(STAR_UP), 60));
        road.step("the back key closes the hero screen", () -> backUntil(() -> !Screens.isOpen(HEROES)));
        long diamonds = Screens.currency(DIAMONDS);
        road.step("recruiting sells the mage for diamonds after the alert's confirm, saved as owned",
                () -> tapBuilding("pub") && framesUntil(() -> Screens.isOpen(RECRUITING), 60)
                        && tapOn(RECRUITING, "hero2") && tapOn(RECRUITING, "btn_buy") && tapOn(ALERT, "sure")
                        && framesUntil(() -> Screens.hero(RECRUIT, "owen").equals("1"), 60)
                        && Screens.currency(DIAMONDS) < diamonds
                        && same("saved diamonds", Screens.savedCurrency(DIAMONDS), Screens.currency(DIAMONDS)));
        road.step("the back key closes recruiting", () -> backUntil(() -> !Screens.isOpen(RECRUITING)));
    }

    private static void leaving(Road road) throws Exception {
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        Path saveFile = Path.of(Screens.savePath());
        road.step("two back-key presses ask to save; the dialog's save uploads the save to the cloud and says so",
                () -> backTwice() && framesUntil(() -> Screens.isOpen(DATA_SAVE), 30) && tapOn(DATA_SAVE, "BTN_save")
                        && framesUntil(() -> Screens.isOpen(EXIT), 60)
                        && Arrays.equals(Files.readAllBytes(saveFile),
                                Files.readAllBytes(cloud.resolve(saveFile.getFileName()))));
        road.step("the exit dialog's way back returns to the city", () -> tapOn(EXIT, "BTN_fanhui")
                && framesUntil(() -> !Screens.isOpen(EXIT), 60));
        Path phone = Files.createTempDirectory("playthrough-restored");
        road.step("on a new phone the settings' restore brings the cloud save back; its confirm ends the game",
                () -> {
                    Sandbox.setWritableDirectory(phone);
                    return tapOn(Screens.MENU, "btn_setting") && tapOn(SETTINGS, "BTN_cloud")
                            && tapOn(SETTINGS, "BTN_recover") && tapOn(RESTORED, "confirm")
                            && framesUntil(Screens::ended, 30)
                            && Arrays.equals(Files.readAllBytes(saveFile),
                                    Files.readAllBytes(phone.resolve(saveFile.getFileName())))
                            && same("is_restore", Screens.setting("is_restore"), "1");
                });
        String earned = Screens.currency(COINS) + " " + Screens.currency(DIAMONDS);
        road.step("a second start on the new phone opens the city with everything earned",
                () -> SecondStart.runIn(phone, earned));
    }

    /**
     * Two back-key presses within the host's two seconds. The city swallows a first press while it
     * still lists screens that closed by their own buttons (it clears the list), so that one is
     * pressed again.
     */
    static boolean backTwice() {
        int unhandled = HostCallLog.count("exitMessageCallback");
        back();
        frames(10);
        if (HostCallLog.count("exitMessageCallback") == unhandled) {
            back();
            frames(10);
        }
        back();
        frames(2);
        return true;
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
        road.step("the back key closes the hero screen the tutorial opened: the city and its menu, "
                + "the coins of both rewards saved",
                () -> settleCity()
                        && Screens.currency(COINS) - coins >= 1500
                        && same("saved coins", Screens.savedCurrency(COINS), Screens.currency(COINS)));
        frames(1);
    }
}
