package jvmsupport;

import static jvmsupport.GameFrames.drag;
import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.pairs;
import static jvmsupport.GameFrames.tap;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;

/**
 * A player who climbs a tower on the desktop host by taps at the centres of the buttons the
 * screens show (read through Screens and TowerRunProbe): from the city's tower building to the hub, into the
 * endless or the season tower, a mission from the floor screen with the hero selection, the next
 * mission from the next-mission screen, the next floor after the boss, and a chest of the bag.
 * The auto pilot fights the battles. Every step answers whether it got where it should, and says
 * where it stopped when not.
 */
public final class TowerRun {
    public static final int ENDLESS = 5;
    public static final int SEASON = 6;
    public static final int CITY = 1;
    public static final int HERO_SELECTION = 11;
    public static final int MENU = 3;
    public static final int HUB = 414;
    public static final int NEXT_MISSION = 406;
    public static final int OPEN_CHEST = 408;
    public static final int SEASON_BAG = 443;
    public static final int SEASON_OPEN_CHEST = 444;
    public static final int MESSAGE_BOX = 501;
    private static final int NETWORK_WAIT = 500;
    private static final int SEASON_CHEST_BUTTON = 11;
    private static final float SURFACE_WIDTH = 960;
    // The city is dragged right to left along this line, a few times at most.
    private static final float DRAG_FROM = 860;
    private static final float DRAG_TO = 160;
    private static final float DRAG_Y = 420;
    private static final int DRAG_STEPS = 10;
    private static final int CITY_DRAGS = 4;
    // Frames a screen may take to open and a host answer to arrive.
    private static final int WAIT = 300;
    // Frames a popped-in screen takes to reach its place.
    private static final int POP_IN = 20;
    private static final int LOADING = 900;
    // Frames of the one-second scroll to the next floor, and a few more.
    private static final int SCROLL = 40;
    private static final int FIGHT = 9000;
    // The slots a floor of n missions uses, in the order its missions fill them.
    private static final String[][] SLOTS = {{}, {"A"}, {"B", "D"}, {"B", "C", "D"}, {"A", "B", "C", "D"}};
    private static final int BOSS = 2;
    private static final String[] HEROES = {"1002", "1003", "1001", "1004", "1005"};
    private static final int LINE_UP = 3;

    private final int mode;
    private final int entry;
    private final int floors;
    private final int board;
    private final int nextStatus;
    private final String hubButton;

    private TowerRun(int mode, int entry, int floors, int board, int nextStatus, String hubButton) {
        this.mode = mode;
        this.entry = entry;
        this.floors = floors;
        this.board = board;
        this.nextStatus = nextStatus;
        this.hubButton = hubButton;
    }

    public static TowerRun endless() {
        return new TowerRun(ENDLESS, 403, 404, 405, 8, "btn_endless");
    }

    public static TowerRun season() {
        return new TowerRun(SEASON, 440, 441, 442, 10, "btn_season");
    }

    public int floorScreen() {
        return floors;
    }

    public int boardScreen() {
        return board;
    }

    /** The run's open floor as TowerRunProbe.floor gives it, by key. */
    public Map<String, String> floor() {
        return pairs(TowerRunProbe.floor(mode));
    }

    public String chests() {
        return TowerRunProbe.chests(mode);
    }

    /** Chests of the type the run's bag holds. */
    public int held(int type) {
        for (String entry : chests().split(";")) {
            String[] parts = entry.split(",");
            if (parts.length == 2 && Integer.parseInt(parts[0]) == type) {
                return Integer.parseInt(parts[1]);
            }
        }
        return 0;
    }

    /** Chests the run's bag holds, of every type. */
    public int heldAll() {
        int total = 0;
        for (String entry : chests().split(";")) {
            String[] parts = entry.split(",");
            total += parts.length == 2 ? Integer.parseInt(parts[1]) : 0;
        }
        return total;
    }

    /** From the city: the city is dragged until the tower building shows, whose tap opens the hub. */
    public static boolean openHub() {
        for (int i = 0; i < CITY_DRAGS && !onSurface(Screens.at(CITY, "btn_tower")); i++) {
            drag(new float[] {DRAG_FROM, DRAG_Y}, new float[] {DRAG_TO, DRAG_Y}, DRAG_STEPS);
            frames(POP_IN);
        }
        return said(onSurface(Screens.at(CITY, "btn_tower")), "the tower building stays off the surface")
                && tapWhenShown(CITY, "btn_tower") && waitOpen(HUB);
    }

    /** The hub's button of this tower, then the entry screen's fight once the day's runs are answered. */
    public boolean enter() {
        if (!answered() || !tapWhenShown(HUB, hubButton) || !waitOpen(entry)) {
            return false;
        }
        // The fight button starts a run once the host's answer showed runs left (the buy button hides).
        boolean answered = framesUntil(() -> Screens.at(entry, "btn_fight")[0] >= 0
                && Screens.at(entry, "btn_add")[0] < 0, WAIT);
        frames(POP_IN);
        return said(answered, "no run left on the entry screen " + entry)
                && tapWhenShown(entry, "btn_fight") && waitOpen(floors);
    }

    /**
     * From the floor screen, the first unplayed mission of the open floor that is (or is not) a
     * boss: the hero selection opens, heroes are picked when none are, and challenge loads the battle.
     */
    public boolean startFromFloor(boolean boss) {
        String slot = slotOf(boss);
        frames(POP_IN);
        if (!said(slot != null, "no such mission on " + floor()) || !tapWhenShown(floors, "lay_floor/2/" + slot + "/btn_exp")
                || !waitOpen(HERO_SELECTION)) {
            return false;
        }
        frames(POP_IN);
        if (TowerRunProbe.pickedHeroes().isEmpty() && !pickHeroes()) {
            return false;
        }
        return tapWhen(() -> TowerRunProbe.heroAt(""), "the challenge button") && loads();
    }

    /** The auto pilot fights the running battle to its settlement; its result (1 won), 0 for none. */
    public static int fight() {
        TowerRunProbe.pilot();
        for (int i = 0; i < FIGHT && TowerRunProbe.result() == 0; i++) {
            TowerRunProbe.beforeFrame();
            frames(1);
        }
        return TowerRunProbe.result();
    }

    /** On the next-mission screen after a won mission: its list, then the unplayed (boss) mission; it loads. */
    public boolean nextMission(boolean boss) {
        if (!waitOpen(NEXT_MISSION)) {
            return false;
        }
        frames(POP_IN);
        String slot = slotOf(boss);
        return said(slot != null, "no such mission on " + floor()) && tapWhenShown(NEXT_MISSION, "btn_next")
                && tapWhenShown(NEXT_MISSION, "lay_missions/" + slot + "/btn_no_exp")
                && said(Screens.status() == nextStatus, "status " + Screens.status()) && loads();
    }

    /** After a won boss: back in the city with the floor screen. */
    public boolean backOnFloorScreen() {
        return framesUntil(() -> Screens.status() == Screens.CITY && Screens.isOpen(floors), LOADING)
                || said(false, "status " + Screens.status() + ", floor screen " + Screens.isOpen(floors));
    }

    /** The won boss's button: the next floor opens and the floors scroll. */
    public boolean nextFloor() {
        String slot = wonBossSlot();
        frames(POP_IN);
        int before = Integer.parseInt(floor().get("floor"));
        if (!said(slot != null, "no won boss on " + floor()) || !tapWhenShown(floors, "lay_floor/2/" + slot + "/btn_exp")
                || !framesUntil(() -> Integer.parseInt(floor().get("floor")) == before + 1, WAIT)) {
            return false;
        }
        frames(SCROLL);
        return true;
    }

    /** The endless floor screen's chest list, the row of the type, and its open screen (408) shows. */
    public boolean showChest(int type) {
        frames(POP_IN);
        return tapWhenShown(floors, "lay_chest_show/btn_show") && tapWhenShown(floors, "lay_chest_list/" + type + "/btn_open")
                && waitOpen(OPEN_CHEST);
    }

    /** From the city: the menu's season chest button opens the bag, a chest touched there its open screen (444). */
    public static boolean showSeasonChest() {
        return openSeasonBag() && touchSeasonChest();
    }

    /** From the city: the menu's season chest button opens the bag (443). */
    public static boolean openSeasonBag() {
        return tapWhenShown(MENU, "#" + SEASON_CHEST_BUTTON) && waitOpen(SEASON_BAG);
    }

    /** On the open bag: a chest touched opens its open screen (444). */
    public static boolean touchSeasonChest() {
        frames(POP_IN);
        return tapWhen(TowerRunProbe::seasonChestAt, "a chest of the season bag") && waitOpen(SEASON_OPEN_CHEST);
    }

    /** On the open bag: its key offer, whose yes buys a key for diamonds and closes the offer. */
    public static boolean buySeasonKey() {
        frames(POP_IN);
        if (!tapWhenShown(SEASON_BAG, "btn_buy") || !waitOpen(MESSAGE_BOX)) {
            return false;
        }
        frames(POP_IN);
        return tapWhenShown(MESSAGE_BOX, "btn_right") && (framesUntil(() -> !Screens.isOpen(MESSAGE_BOX), WAIT)
                || said(false, "the key offer stayed open"));
    }

    /** Closes the screen by its close button. */
    public static boolean close(int id) {
        return tapWhenShown(id, "btn_close") && (framesUntil(() -> !Screens.isOpen(id), WAIT)
                || said(false, "screen " + id + " stayed open"));
    }

    /** The open button of the chest screen (408 or 444): its armature plays and the chest opens. */
    public static boolean openChest(int screen) {
        frames(POP_IN);
        return tapWhenShown(screen, "btn_open");
    }

    /** Taps the node's centre once the screen shows it. */
    public static boolean tapWhenShown(int id, String path) {
        return tapWhen(() -> Screens.at(id, path), path + " of " + id);
    }

    private static boolean tapWhen(Supplier<float[]> where, String what) {
        if (!framesUntil(() -> where.get()[0] >= 0, WAIT)) {
            return said(false, "not shown: " + what);
        }
        tap(where.get());
        return true;
    }

    // The network-wait overlay of a host question is gone and the screens under it stand still.
    private static boolean answered() {
        boolean closed = framesUntil(() -> !Screens.isOpen(NETWORK_WAIT), WAIT);
        frames(POP_IN);
        return said(closed, "the host left a question unanswered");
    }

    private static boolean onSurface(float[] at) {
        return at[0] >= 0 && at[0] < SURFACE_WIDTH;
    }

    private static boolean waitOpen(int id) {
        return framesUntil(() -> Screens.isOpen(id), WAIT) || said(false, "screen " + id + " did not open");
    }

    private static boolean loads() {
        return framesUntil(TowerRunProbe::beforeFrame, LOADING) || said(false, "no battle ran");
    }

    // Picks up to three of the heroes the selection shows.
    private static boolean pickHeroes() {
        int picked = 0;
        for (String hero : HEROES) {
            float[] at = TowerRunProbe.heroAt(hero);
            if (picked < LINE_UP && at[0] >= 0) {
                tap(at);
                picked++;
            }
        }
        return said(!TowerRunProbe.pickedHeroes().isEmpty(), "no hero picked");
    }

    // The slot of the first unplayed mission of the open floor that is (or is not) a boss.
    private String slotOf(boolean boss) {
        List<String[]> missions = missions();
        for (int i = 0; i < missions.size() && missions.size() < SLOTS.length; i++) {
            String[] mission = missions.get(i);
            if ("1".equals(mission[1]) && (Integer.parseInt(mission[2]) >= BOSS) == boss) {
                return SLOTS[missions.size()][i];
            }
        }
        return null;
    }

    private String wonBossSlot() {
        List<String[]> missions = missions();
        for (int i = 0; i < missions.size() && missions.size() < SLOTS.length; i++) {
            String[] mission = missions.get(i);
            if ("3".equals(mission[1]) && Integer.parseInt(mission[2]) >= BOSS) {
                return SLOTS[missions.size()][i];
            }
        }
        return null;
    }

    // The open floor's missions as {id, status, type}, in slot order.
    private List<String[]> missions() {
        List<String[]> missions = new ArrayList<>();
        String list = floor().getOrDefault("missions", "");
        for (String mission : list.isEmpty() ? new String[0] : list.split(",")) {
            missions.add(mission.split("_"));
        }
        return missions;
    }

    private static boolean said(boolean held, String otherwise) {
        if (!held) {
            JvmCheck.detail(otherwise);
        }
        return held;
    }
}
