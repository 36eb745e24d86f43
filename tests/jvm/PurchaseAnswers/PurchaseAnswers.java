import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;
import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Purchases;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import jvmsupport.ReturningPlayer;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Purchases and gift codes answered by the desktop host's purchase rules, on the running game:
 * each row pays one product (or redeems one code) and checks what changed in the save, the
 * settings and the open screens, and the notifications and reminders it brought.
 */
public final class PurchaseAnswers {
    private static final String DIAMONDS_1000 = "com.kv.skarveltmorkel.1000";
    private static final String WEEKLY = "30;com.kv.weekly;2,500;4,10;http://pictures.example/w.png;7";

    /** One purchase: the rule, the screen open meanwhile, what changes and what is posted or shown. */
    private record Row(String name, String product, String payload, int price, String rule, int screen,
            boolean realScreen, String changes, List<String> log) {
    }

    private PurchaseAnswers() {
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("purchases");
        ReturningPlayer.seed(writable);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        check("the game reaches the main city", () -> framesUntil(ShopProbe::ready, 900));
        for (String name : List.of("EVENT_PAY_NOTICE", "INT_PAY_BACK", "EVENT_COMBAT_CHANGE")) {
            ShopProbe.observe(name);
        }
        ShopProbe.takeLog();
        ShopProbe.setText("Holidaygifts", "6;com.kv.festival;36;101;301");
        ShopProbe.setText("Discountpacks", WEEKLY);
        for (Row row : rows()) {
            pay(row);
        }
        unkeptPurchase();
        giftCodes(writable);
        finish();
    }

    private static String t(String key) {
        return ShopProbe.tr(key);
    }

    private static List<Row> rows() {
        String got = t("获得");
        String owed = t("购买的物品暂时无法发放，稍后会自动补发");
        String notice = "EVENT_PAY_NOTICE";
        return List.of(
                new Row("diamonds paid with type 1", DIAMONDS_1000, "2_1000", 20, "type=1", 0, false,
                        "diamonds+1000 total0+20 total1+20 count+1", List.of(notice, "remind " + got + " 1000" + t("钻石"))),
                new Row("coins paid with type 0", "com.kv.skarveltmorkel.200000", "1_200000", 4, "type=0", 0, false,
                        "coins+200000 count+1", List.of(notice, "remind " + got + " 20" + t("万") + t("金币"))),
                new Row("an item goes to the backpack", "com.kv.skarveltmorkel.potion10", "101_10", 3, "type=1", 0,
                        false, "bp101+10 total0+3 total1+3 count+1", List.of(notice, "remind " + got + " 10" + t("经验药水"))),
                // A paid answer the catalogue refuses has not used up its purchase: it stays owed.
                new Row("a payload that is not what the product sells", DIAMONDS_1000, "2_5000", 20, "type=1", 0,
                        false, "", List.of(notice, "remind " + owed)),
                new Row("a payload without its count", DIAMONDS_1000, "2", 20, "type=1", 0, false, "",
                        List.of(notice, "remind " + owed)),
                new Row("a failed payment", DIAMONDS_1000, "2_1000", 20, "fail", 0, false, "",
                        List.of(notice, "remind " + t("购买失败"))),
                new Row("a replayed answer grants once", DIAMONDS_1000, "2_1000", 20, "type=1,replay", 0, false,
                        "diamonds+1000 total0+20 total1+20 count+1",
                        List.of(notice, notice, "remind " + got + " 1000" + t("钻石"))),
                new Row("a gift pack with its screen closed, type 1", "com.kv.skarveltmorkel.gift2", "0_0", 6, "type=1",
                        0, false, "diamonds+500 bp101+3 mask=1 total0+6 total1+6 count+1",
                        List.of(notice, "remind " + got + " " + t("钻石") + "*500," + t("经验药水") + "*3")),
                new Row("a gift pack with its screen closed, type 20", "com.kv.skarveltmorkel.gift3", "0_0", 6,
                        "type=20", 0, false, "coins+100000 bp101+2 mask=3 count+1",
                        List.of(notice, "remind " + got + " " + t("金币") + "*100000," + t("经验药水") + "*2")),
                new Row("a gift pack on its open screen", "com.kv.skarveltmorkel.gift4", "0_0", 12, "type=1", 210, true,
                        "crystals+100 arena+50 bp301+2 mask=7 total0+12 total1+12 count+1 ui210=0",
                        List.of(notice, "remind " + got + " " + t("水晶") + "*100," + t("竞技币") + "*50," + t("升星石") + "*2")),
                new Row("a gift pack while its placeholder is open", "com.kv.skarveltmorkel.gift5", "0_0", 18, "type=0",
                        210, false, "diamonds+300 bp1101+1 SCLB=1 count+1",
                        List.of(notice, "remind " + got + " " + t("钻石") + "*300," + t("铁剑") + "*1")),
                new Row("a hero pack", "com.kv.skarveltmorkel.gift8", "0_0", 30, "type=1", 0, false,
                        "hero1004=1 coins+20000 mask=263 total0+30 total1+30 count+1",
                        List.of(notice, "EVENT_COMBAT_CHANGE{1004}", "remind " + got + " " + t("法师") + "," + t("金币") + "*20000")),
                new Row("the weekly pack with its screen closed", "com.kv.weekly", "223", 30, "type=1", 0, false,
                        "diamonds+500 crystals+10 weekly=1 total0+30 total1+30",
                        List.of(notice, "remind " + t("钻石") + "x500、" + t("水晶") + "x10、")),
                // The screen is the first to see version 7: it clears the bought mark and sells the pack again.
                new Row("the weekly pack on its open screen, type 20", "com.kv.weekly", "223", 30, "type=20", 223, true,
                        "diamonds+500 crystals+10 weekly=1 total0+30 total1+30 ui223=0",
                        List.of(notice, "remind " + t("钻石") + "x500、" + t("水晶") + "x10、")),
                new Row("the festival gift while the events screen is open", "com.kv.festival", "0_1", 36, "type=1", 308,
                        true, "bp101+1 bp301+1 festival=1 total0+36 total1+36 count+1",
                        List.of(notice, "INT_PAY_BACK{fun=receivechristmasGift,productId=com.kv.festival}",
                                "remind " + got + t("经验药水") + "," + t("升星石"))),
                // The gift is granted once per version: a second payment in the same version is owed.
                new Row("the festival gift paid again in its version", "com.kv.festival", "0_1", 36, "type=1", 0,
                        false, "", List.of(notice, "remind " + owed)));
    }

    private static void pay(Row row) {
        check(row.name, () -> {
            Purchases.reset();
            for (String setting : row.rule.split(",")) {
                String[] parts = setting.split("=", 2);
                Purchases.set(row.product, parts[0], parts.length > 1 ? parts[1] : "");
            }
            if (row.screen != 0) {
                ShopProbe.open(row.screen, row.realScreen);
            }
            ShopProbe.takeLog();
            Map<String, String> before = state(row.product);
            boolean sent = ShopProbe.pay(row.product, row.payload, row.price);
            frames(45);
            Map<String, String> after = state(row.product);
            String log = ShopProbe.takeLog();
            if (row.screen != 0) {
                ShopProbe.close(row.screen);
            }
            String expectedLog = String.join(";", row.log) + ";";
            return sent & same("state", changes(before, after), expected(before, row.changes))
                    & same("log", log, expectedLog);
        });
    }

    /** A purchase the save cannot note as waiting is not handed to the host: its answer could not be told from a forged one. */
    private static void unkeptPurchase() {
        check("a purchase the save cannot note is not started", () -> {
            Purchases.reset();
            int asked = HostCallLog.count("gotoPay");
            ShopProbe.takeLog();
            Map<String, String> before = state(DIAMONDS_1000);
            ShopProbe.failWrites(true);
            boolean sent = ShopProbe.pay(DIAMONDS_1000, "2_1000", 20);
            frames(45);
            ShopProbe.failWrites(false);
            return same("sent", sent, false) & same("host asked", HostCallLog.count("gotoPay"), asked)
                    & same("state", changes(before, state(DIAMONDS_1000)), Map.of())
                    & same("log", ShopProbe.takeLog(), "remind " + t("购买失败") + ";");
        });
    }

    private static void giftCodes(Path writable) throws Exception {
        Path codes = writable.resolve("codes.properties");
        Files.writeString(codes, "CODE1 = 1_100;;2_0;4_5\nCODE3 = 3_10\nITEMS = 101_2;1203_1\n", StandardCharsets.UTF_8);
        Sandbox.loadGiftCodes(codes);
        String got = t("获得");
        Object[][] table = {
                {"CODE1", "coins+100 crystals+5",
                        "remind " + got + t("金币") + "x100;remind " + got + t("金币") + "x100,,," + t("水晶") + "x5;"},
                {"CODE3", "", "remind " + got + ";"},
                {"ITEMS", "bp101+2", "remind " + got + t("经验药水") + "x2;"},
                {"UNKNOWN", "", "remind Trade Failed;"}};
        for (Object[] row : table) {
            check("gift code " + row[0], () -> {
                Map<String, String> before = state("");
                ShopProbe.useCdkey((String) row[0]);
                frames(20);
                return same("state", changes(before, state("")), expected(before, (String) row[1]))
                        & same("log", ShopProbe.takeLog(), (String) row[2]);
            });
        }
    }

    private static Map<String, String> state(String product) {
        Map<String, String> values = new LinkedHashMap<>();
        for (String pair : ShopProbe.state(product).split(";")) {
            String[] parts = pair.split("=", 2);
            values.put(parts[0], parts.length > 1 ? parts[1] : "");
        }
        return values;
    }

    /** The values that changed. */
    private static Map<String, String> changes(Map<String, String> before, Map<String, String> after) {
        Map<String, String> changed = new HashMap<>();
        after.forEach((key, value) -> {
            if (!value.equals(before.get(key))) {
                changed.put(key, value);
            }
        });
        return changed;
    }

    /** "key+n" adds n to the value before, "key=v" sets it. */
    private static Map<String, String> expected(Map<String, String> before, String changes) {
        Map<String, String> values = new HashMap<>();
        for (String change : changes.split(" ")) {
            if (change.isEmpty()) {
                continue;
            }
            int plus = change.indexOf('+');
            if (plus > 0) {
                String key = change.substring(0, plus);
                long sum = Long.parseLong(before.get(key)) + Long.parseLong(change.substring(plus + 1));
                values.put(key, Long.toString(sum));
            } else {
                String[] parts = change.split("=", 2);
                values.put(parts[0], parts[1]);
            }
        }
        return values;
    }
}
