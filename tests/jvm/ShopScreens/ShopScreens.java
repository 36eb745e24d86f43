import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.framesUntilAnswered;
import static jvmsupport.GameFrames.tap;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.AppOffers;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;
import com.sun.net.httpserver.HttpServer;

import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The shop's partner screens on the running game, answered by the desktop host through the JNI
 * entries. The app-install offers come from its offers file, with the pictures on a loopback image
 * server: the start-up list, the offers screen's rows after the downloads (a failed picture holds
 * up nothing), a claim made by tapping the row's button, and a claim answered while the screen is
 * closed. The gift calendar's windows and days come from its server clock, set between the steps:
 * a claim a day, the make-up purchase in window 2, and the end of the event.
 */
public final class ShopScreens {
    private static final int CALENDAR = 224;
    private static final int AWARD = 226;
    private static final int MAKE_UP = 227;
    private static final String GIFT_SETTING = "7;10.25-11.05;2026-10-25;2026-11-05;2026-11-06;2026-11-12;"
            + "0,1,500,100;0,101,2,50;1,2,50,200;0,301,1,80;2,101004,301-5,0";
    private static final AtomicInteger pictureRequests = new AtomicInteger();

    private ShopScreens() {
    }

    public static void main(String[] args) throws Exception {
        HttpServer images = imageServer();
        String base = "http://127.0.0.1:" + images.getAddress().getPort();
        Path writable = Files.createTempDirectory("app-offers");
        Path offers = writable.resolve("offers.properties");
        Files.writeString(offers, String.join("\n",
                "show = true",
                "app.one.icon = " + base + "/pics/one_icon.jpg",
                "app.one.banner = " + base + "/pics/one_banner.png?v=2",
                "app.one.reward = 1,100;101,2",
                "app.one.done = true",
                "app.two.icon = " + base + "/missing/two_icon.png",
                "app.two.banner = " + base + "/pics/two_banner.png",
                "app.two.reward = 2,30",
                "app.three.icon = " + base + "/pics/three_icon.png",
                "app.three.banner = " + base + "/pics/three_banner.png",
                "app.three.reward = 6,5",
                ""), StandardCharsets.UTF_8);
        AppOffers.load(offers);
        Sandbox.setRemoteSetting("oskraGift2", GIFT_SETTING);
        HostClock.setZone(ZoneOffset.UTC);
        System.loadLibrary("quovarent_jvmprobe");
        ReturningPlayer.seed(writable);
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        try {
            offers(writable);
            calendar();
        } finally {
            images.stop(0);
        }
        finish();
    }

    private static void offers(Path writable) throws Exception {
        check("the game reaches the main city", () -> framesUntil(ShopScreenProbe::inCity, 900));
        check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
        check("the start-up list arrives through the JNI answer and its pictures end, one of them failed",
                () -> framesUntilAnswered(() -> ShopScreenProbe.holder().equals("1,3,1,1"), 300)
                        && Files.exists(writable.resolve("one_icon.png"))
                        && Files.exists(writable.resolve("one_banner.png"))
                        && !Files.exists(writable.resolve("two_icon.png")));
        int startUpRequests = pictureRequests.get();
        String claimText = t("领取");
        String download = t("立即下载");
        check("the offers screen lists three rows of 132 once its own downloads ended", () -> {
            ShopScreenProbe.open(228);
            boolean built = framesUntilAnswered(() -> ShopScreenProbe.rows().startsWith("396;3;"), 300);
            System.out.println("  " + ShopScreenProbe.rows());
            return built && ShopScreenProbe.rows().equals("396;3;" + claimText + "," + download + "," + download);
        });
        check("pictures saved by their base name are not fetched again; the failed one is",
                () -> pictureRequests.get() == startUpRequests + 1);
        check("tapping the done offer's button claims it and grants what the host answers", () -> {
            long coins = ShopScreenProbe.currency(1);
            int potions = ShopScreenProbe.backpack(101);
            ShopScreenProbe.takeToasts();
            tap(ShopScreenProbe.buttonAt(0));
            boolean answered = framesUntil(() -> ShopScreenProbe.currency(1) == coins + 100, 60);
            String toasts = ShopScreenProbe.takeToasts();
            System.out.println("  " + toasts);
            return answered && ShopScreenProbe.backpack(101) == potions + 2 && HostCallLog.count("doFreeRewardGet") == 1
                    && toasts.equals(t("获得") + t("金币") + "x100;" + t("经验药水") + "x2;");
        });
        check("the screen asks for the list again and the claimed offer has left it",
                () -> framesUntilAnswered(() -> ShopScreenProbe.rows().startsWith("396;2;" + download), 120));
        check("a download offer's click opens the store page and closes the screen", () -> {
            tap(ShopScreenProbe.buttonAt(0));
            return framesUntil(() -> !ShopScreenProbe.isOpen(228), 60) && HostCallLog.count("doFreeRewardClick") == 1;
        });
        check("a claim answered while the screen is closed is granted all the same", () -> {
            long diamonds = ShopScreenProbe.currency(2);
            ShopScreenProbe.claim("app.two");
            boolean granted = framesUntil(() -> ShopScreenProbe.currency(2) == diamonds + 30, 60);
            return granted && ShopScreenProbe.takeToasts().equals(t("获得") + t("钻石") + "x30;");
        });
        check("a second claim of the same offer is refused by the host and grants nothing", () -> {
            long diamonds = ShopScreenProbe.currency(2);
            ShopScreenProbe.claim("app.two");
            frames(30);
            return ShopScreenProbe.currency(2) == diamonds && ShopScreenProbe.takeToasts().equals(t("领取失败") + ";");
        });
    }

    private static void calendar() throws Exception {
        setServerTime("2026-10-27 10:00:00");
        check("in window 1 the calendar offers the first reward today", () -> reopen("1;12222"));
        check("tapping today's cell grants it through the award popup; the next one is tomorrow's", () -> {
            long coins = ShopScreenProbe.currency(1);
            ShopScreenProbe.takeToasts();
            tap(ShopScreenProbe.cellAt(0));
            boolean shown = framesUntil(() -> ShopScreenProbe.isOpen(AWARD), 30);
            String toasts = ShopScreenProbe.takeToasts();
            System.out.println("  " + toasts + " " + ShopScreenProbe.calendar());
            ShopScreenProbe.close(AWARD);
            return shown && ShopScreenProbe.currency(1) == coins + 500 && ShopScreenProbe.calendar().equals("1;03222")
                    && toasts.equals(t("获得") + " " + t("金币") + "*500;");
        });
        check("reopened on the same server date the next reward still waits", () -> reopen("1;03222"));
        check("a day later on the server clock it is claimable and claimed", () -> {
            setServerTime("2026-10-28 09:00:00");
            int potions = ShopScreenProbe.backpack(101);
            boolean drawn = reopen("1;01222");
            tap(ShopScreenProbe.cellAt(1));
            frames(2);
            ShopScreenProbe.close(AWARD);
            return drawn && ShopScreenProbe.backpack(101) == potions + 2 && ShopScreenProbe.calendar().equals("1;00322");
        });
        check("in window 2 the missed rewards of types 0 and 1 are sold at once for their coins", () -> {
            setServerTime("2026-11-08 12:00:00");
            boolean drawn = reopen("2;00222") && ShopScreenProbe.text(CALENDAR, "txt_date2_num").equals("280");
            ShopScreenProbe.setCurrency(1, 1000);
            long diamonds = ShopScreenProbe.currency(2);
            int stones = ShopScreenProbe.backpack(301);
            tap(ShopScreenProbe.widgetAt(CALENDAR, "btn_date2"));
            boolean popup = framesUntil(() -> ShopScreenProbe.isOpen(MAKE_UP), 30);
            frames(30);
            System.out.println("  " + ShopScreenProbe.text(MAKE_UP, "txt_gift"));
            tap(ShopScreenProbe.widgetAt(MAKE_UP, "btn_ok"));
            boolean closed = framesUntil(() -> !ShopScreenProbe.isOpen(CALENDAR) && !ShopScreenProbe.isOpen(MAKE_UP), 30);
            return drawn && popup && closed && ShopScreenProbe.currency(1) == 720
                    && ShopScreenProbe.currency(2) == diamonds + 50 && ShopScreenProbe.backpack(301) == stones + 1;
        });
        check("after the purchase the event is over", () -> {
            ShopScreenProbe.takeToasts();
            ShopScreenProbe.open(CALENDAR);
            boolean closed = framesUntil(() -> !ShopScreenProbe.isOpen(CALENDAR), 60);
            return closed && ShopScreenProbe.takeToasts().equals(t("活动已结束") + ";");
        });
    }

    private static void setServerTime(String text) {
        HostClock.setServerStart(HostClock.parse(text));
    }

    // Opens the calendar afresh and waits until it is drawn as expected and has popped in.
    private static boolean reopen(String expected) {
        ShopScreenProbe.close(CALENDAR);
        ShopScreenProbe.open(CALENDAR);
        boolean drawn = framesUntil(() -> ShopScreenProbe.calendar().equals(expected), 90);
        frames(30);
        System.out.println("  " + ShopScreenProbe.calendar());
        return drawn;
    }

    private static String t(String key) {
        return ShopScreenProbe.tr(key);
    }

    private static HttpServer imageServer() throws Exception {
        byte[] picture = Files.readAllBytes(Path.of(System.getenv("QV_FIXTURES_DIR"), "images", "orange16x8.jpg"));
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            pictureRequests.incrementAndGet();
            boolean missing = exchange.getRequestURI().getPath().startsWith("/missing/");
            exchange.sendResponseHeaders(missing ? 404 : 200, missing ? -1 : picture.length);
            if (!missing) {
                exchange.getResponseBody().write(picture);
            }
            exchange.close();
        });
        server.start();
        return server;
    }
}
