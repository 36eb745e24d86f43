import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.framesUntilAnswered;
import static jvmsupport.GameFrames.grown;
import static jvmsupport.GameFrames.lastArguments;
import static jvmsupport.GameFrames.pairs;
import static jvmsupport.GameFrames.same;
import static jvmsupport.GameFrames.screenshot;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.GameFrames.tapOnceSeen;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;

import com.hollimar.desktop.BackKey;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Purchases;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import com.sun.net.httpserver.HttpServer;

import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Map;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The money screens on the running game in Chinese, answered by the desktop host: the shop's
 * opening and a store cell's purchase, the gift-pack screen's pages and purchases, the top-up
 * prompt, the weekly pack with its picture from a loopback server and its version from the remote
 * settings, and a gift code typed into the dialog. Each purchase checks the request the host
 * received, the buying that holds the back key until the answer, and what the answer granted.
 * Screenshots of the shop and the gift-pack screen go to "screenshots/" of the working directory.
 */
public final class MoneyScreens {
    private static final int SHOP = 70;
    private static final int GIFT_CODE = 202;
    private static final int TOP_UP = 203;
    private static final int GIFT_PACKS = 210;
    private static final int WEEKLY = 223;
    // Frames a remind banner over a button may take to go.
    private static final int BANNER_FRAMES = 150;
    private static final AtomicInteger pictureRequests = new AtomicInteger();
    private static final BackKey backKey = new BackKey();
    private static long backPresses;
    private static byte[] picture;

    private MoneyScreens() {
    }

    public static void main(String[] args) throws Exception {
        System.setProperty(GameRenderer.LANGUAGE_PROPERTY, "zh-CN");
        picture = Files.readAllBytes(Path.of(System.getenv("QV_FIXTURES_DIR"), "images", "orange16x8.jpg"));
        HttpServer images = imageServer();
        String base = "http://127.0.0.1:" + images.getAddress().getPort();
        Path writable = Files.createTempDirectory("money");
        ReturningPlayer.seed(writable);
        Path codes = writable.resolve("codes.properties");
        Files.writeString(codes, "GIFT2026 = 1_100;101_2\n", StandardCharsets.UTF_8);
        Sandbox.loadGiftCodes(codes);
        Sandbox.setRemoteSetting("Discountpacks", "30;com.kv.weekly;2,500;4,10;" + base + "/week7.png;7");
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        try {
            check("the game reaches the main city", () -> framesUntil(ShopProbe::ready, 900));
            // The returning player's city guide holds back the start-up sign-in: sign in as the
            // host's login answer would.
            ShopProbe.setToken("money-screens");
            check("the player is signed in", ShopProbe::hasToken);
            check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
            ShopProbe.observe("EVENT_PAY_NOTICE");
            shop();
            giftPacks();
            topUp();
            weeklyPack(writable, base);
            giftCode();
        } finally {
            images.stop(0);
        }
        finish();
    }

    private static void shop() throws Exception {
        check("the shop opens on its first category and the shopkeeper brings in the shelf", () -> {
            ShopProbe.openWith(SHOP, 0);
            frames(30);
            screenshot("shop.png");
            return same("shop", ShopProbe.shopState(), "0|1|1|1|1|1|0");
        });
        Map<String, String> before = state();
        check("a store cell sends its product, payload and price and the shop waits for the answer", () -> {
            int paid = HostCallLog.count("gotoPay");
            tap(ShopProbe.shopCellAt(1));
            return same("requests", HostCallLog.count("gotoPay"), paid + 1)
                    & same("request", lastArguments("gotoPay"), "[com.kv.skarveltmorkel.1000, 2_1000, 30]")
                    & same("shop", ShopProbe.shopState(), "0|1|1|1|1|1|1");
        });
        check("while it waits another cell is refused and the back key keeps the shop", () -> {
            ShopProbe.takeLog();
            int paid = HostCallLog.count("gotoPay");
            tap(ShopProbe.shopCellAt(0));
            pressBack();
            return same("requests", HostCallLog.count("gotoPay"), paid)
                    & same("log", ShopProbe.takeLog(), "remind " + t("正在购买中") + ";") & ShopProbe.isOpen(SHOP);
        });
        check("the answer grants the diamonds and ends the buying; the back key then closes the shop", () -> {
            frames(20);
            boolean granted = same("diamonds", delta(before, "diamonds"), 1000L)
                    & same("shop", ShopProbe.shopState(), "0|1|1|1|1|1|0");
            pressBack();
            return granted & !ShopProbe.isOpen(SHOP);
        });
        check("signed out, a store cell asks for a login instead of paying", () -> {
            ShopProbe.setToken("");
            ShopProbe.openWith(SHOP, 1);
            frames(30);
            ShopProbe.takeLog();
            int logins = HostCallLog.count("startLogin");
            int paid = HostCallLog.count("gotoPay");
            tap(ShopProbe.shopCellAt(0));
            boolean asked = same("logins", HostCallLog.count("startLogin"), logins + 1)
                    & same("requests", HostCallLog.count("gotoPay"), paid)
                    & same("log", ShopProbe.takeLog(), "remind " + t("正在尝试登录，请稍后。") + ";");
            ShopProbe.close(SHOP);
            return asked & framesUntil(ShopProbe::hasToken, 60);
        });
    }

    private static void giftPacks() {
        check("the gift-pack screen opens on the first pack on offer and its arrow shows the next", () -> {
            open(GIFT_PACKS);
            screenshot("gift-pack.png");
            boolean first = same("gifts", ShopProbe.giftState(), "2|0");
            tap(ShopProbe.giftArrowAt(1));
            return first & same("gifts", ShopProbe.giftState(), "3|0");
        });
        check("buying sends the pack's product and price and holds the back key until the answer grants it", () -> {
            Map<String, String> before = state();
            tapOnceSeen(() -> ShopProbe.buttonAt(GIFT_PACKS, "buy"), BANNER_FRAMES);
            pressBack();
            boolean waiting = same("request", lastArguments("gotoPay"), "[com.kv.skarveltmorkel.gift3, 0_0, 6]")
                    & same("gifts", ShopProbe.giftState(), "3|1");
            frames(20);
            return waiting & same("coins", delta(before, "coins"), 100000L) & same("potions", delta(before, "bp101"), 2L)
                    & !ShopProbe.isOpen(GIFT_PACKS);
        });
        check("a failed payment ends the buying too, so the back key closes the screen", () -> {
            Purchases.set("com.kv.skarveltmorkel.gift2", "fail", "true");
            open(GIFT_PACKS);
            tapOnceSeen(() -> ShopProbe.buttonAt(GIFT_PACKS, "buy"), BANNER_FRAMES);
            frames(20);
            ShopProbe.takeLog();
            boolean ended = same("gifts", ShopProbe.giftState(), "2|0");
            pressBack();
            Purchases.reset();
            return ended & !ShopProbe.isOpen(GIFT_PACKS);
        });
    }

    private static void topUp() {
        check("the top-up prompt names what it charges and grants, and OK closes it and pays", () -> {
            open(TOP_UP);
            ShopProbe.setTopUpType(2, 0);
            boolean named = same("offer", ShopProbe.topUpText(), t("钻石") + "不足，是否花费20USD购买1000" + t("钻石") + "？");
            Map<String, String> before = state();
            tap(ShopProbe.buttonAt(TOP_UP, "ok"));
            boolean sent = same("request", lastArguments("gotoPay"), "[com.kv.skarveltmorkel.1000, 2_1000, 20]")
                    & !ShopProbe.isOpen(TOP_UP);
            frames(20);
            return named & sent & same("diamonds", delta(before, "diamonds"), 1000L);
        });
    }

    private static void weeklyPack(Path writable, String base) throws Exception {
        Path cached = writable.resolve("X1.png");
        check("the weekly pack shows its downloaded picture and sells its version once", () -> {
            ShopProbe.loadWeeklyPack();
            open(WEEKLY);
            boolean shown = framesUntilAnswered(() -> ShopProbe.weeklyState().equals("1|" + cached), 300)
                    && Arrays.equals(Files.readAllBytes(cached), picture);
            Map<String, String> before = state();
            tap(ShopProbe.weeklyBuyAt());
            boolean sent = same("request", lastArguments("gotoPay"), "[com.kv.weekly, 223, 30]");
            frames(20);
            return shown & sent & same("diamonds", delta(before, "diamonds"), 500L)
                    & same("crystals", delta(before, "crystals"), 10L) & same("bought", state().get("weekly"), "1")
                    & !ShopProbe.isOpen(WEEKLY);
        });
        check("reopened in that version its buy button is gone and the picture is not fetched again", () -> {
            ShopProbe.openWith(WEEKLY, 0);
            frames(5);
            boolean same = same("weekly", ShopProbe.weeklyState(), "0|" + cached) & same("fetched", pictureRequests.get(), 1);
            ShopProbe.close(WEEKLY);
            return same;
        });
        check("a new version of the remote text sells it again with its own picture", () -> {
            Sandbox.setRemoteSetting("Discountpacks", "30;com.kv.weekly;2,500;4,10;" + base + "/week8.png;8");
            ShopProbe.loadWeeklyPack();
            ShopProbe.openWith(WEEKLY, 0);
            boolean shown = framesUntilAnswered(() -> pictureRequests.get() == 2 && Files.exists(cached), 300);
            frames(2);
            boolean selling = same("weekly", ShopProbe.weeklyState(), "1|" + cached);
            ShopProbe.close(WEEKLY);
            return shown & selling;
        });
    }

    private static void giftCode() {
        check("a gift code typed into the dialog is redeemed through the host's table", () -> {
            open(GIFT_CODE);
            tap(ShopProbe.buttonAt(GIFT_CODE, "field"));
            GameRenderer.nativeInsertText("GIFT2026");
            GameRenderer.nativeFinishInput();
            Map<String, String> before = state();
            ShopProbe.takeLog();
            tap(ShopProbe.buttonAt(GIFT_CODE, "ok"));
            frames(20);
            return same("request", lastArguments("useCdkey"), "[GIFT2026]")
                    & same("coins", delta(before, "coins"), 100L) & same("potions", delta(before, "bp101"), 2L)
                    & same("log", ShopProbe.takeLog(), "remind " + t("获得") + t("金币") + "x100;remind " + t("获得")
                            + t("金币") + "x100," + t("经验药水") + "x2;")
                    & ShopProbe.isOpen(GIFT_CODE);
        });
        check("the OK button sends the code again and the host refuses a code it does not know", () -> {
            tap(ShopProbe.buttonAt(GIFT_CODE, "field"));
            GameRenderer.nativeInsertText("X");
            GameRenderer.nativeFinishInput();
            tap(ShopProbe.buttonAt(GIFT_CODE, "ok"));
            frames(20);
            boolean refused = same("request", lastArguments("useCdkey"), "[GIFT2026X]")
                    & same("log", ShopProbe.takeLog(), "remind Trade Failed;");
            ShopProbe.close(GIFT_CODE);
            return refused;
        });
    }

    /** Opens a screen and lets its pop-in scale end (0.2 s). */
    private static void open(int id) {
        ShopProbe.openWith(id, 0);
        frames(8);
    }

    private static String t(String key) {
        return ShopProbe.tr(key);
    }

    /** The host's back key, its answers run a frame later. */
    private static void pressBack() {
        backPresses += 1000;
        backKey.press(backPresses);
        frames(2);
    }

    private static Map<String, String> state() {
        return pairs(ShopProbe.state(""));
    }

    private static long delta(Map<String, String> before, String key) {
        return grown(before, state(), key);
    }

    private static HttpServer imageServer() throws Exception {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            pictureRequests.incrementAndGet();
            exchange.sendResponseHeaders(200, picture.length);
            exchange.getResponseBody().write(picture);
            exchange.close();
        });
        server.start();
        return server;
    }
}
