import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.AppOffers;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.engine.GameRenderer;
import com.sun.net.httpserver.HttpServer;

import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The app-install offers on the running game, answered by the desktop host's offers file through
 * the JNI entries, with the pictures on a loopback image server: the start-up list, the offers
 * screen's rows after the downloads (a failed picture holds up nothing), a claim made by tapping
 * the row's button, and a claim whose answer arrives while the screen is closed.
 */
public final class AppOfferAnswers {
    private static final float FRAME = 1.0f / 30;
    private static final AtomicInteger pictureRequests = new AtomicInteger();

    private AppOfferAnswers() {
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
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        try {
            run(writable);
        } finally {
            images.stop(0);
        }
        finish();
    }

    private static void run(Path writable) throws Exception {
        check("the game reaches the main city", () -> framesUntil(OfferProbe::inCity, 900));
        check("the start-up list arrives through the JNI answer and its pictures end, one of them failed",
                () -> framesUntil(() -> OfferProbe.holder().equals("1,3,1,1"), 300)
                        && Files.exists(writable.resolve("one_icon.png"))
                        && Files.exists(writable.resolve("one_banner.png"))
                        && !Files.exists(writable.resolve("two_icon.png")));
        int startUpRequests = pictureRequests.get();
        String claimText = t("领取");
        String download = t("立即下载");
        check("the offers screen lists three rows of 132 once its own downloads ended", () -> {
            OfferProbe.open();
            boolean built = framesUntil(() -> OfferProbe.rows().startsWith("396;3;"), 300);
            System.out.println("  " + OfferProbe.rows());
            return built && OfferProbe.rows().equals("396;3;" + claimText + "," + download + "," + download);
        });
        check("pictures saved by their base name are not fetched again; the failed one is",
                () -> pictureRequests.get() == startUpRequests + 1);
        check("tapping the done offer's button claims it and grants what the host answers", () -> {
            long coins = OfferProbe.currency(1);
            int potions = OfferProbe.backpack(101);
            OfferProbe.takeToasts();
            tap(OfferProbe.buttonAt(0));
            boolean answered = framesUntil(() -> OfferProbe.currency(1) == coins + 100, 60);
            String toasts = OfferProbe.takeToasts();
            System.out.println("  " + toasts);
            return answered && OfferProbe.backpack(101) == potions + 2 && HostCallLog.count("doFreeRewardGet") == 1
                    && toasts.equals(t("获得") + t("金币") + "x100;" + t("经验药水") + "x2;");
        });
        check("the screen asks for the list again and the claimed offer has left it",
                () -> framesUntil(() -> OfferProbe.rows().startsWith("396;2;" + download), 120));
        check("a download offer's click opens the store page and closes the screen", () -> {
            tap(OfferProbe.buttonAt(0));
            return framesUntil(() -> !OfferProbe.isOpen(), 60) && HostCallLog.count("doFreeRewardClick") == 1;
        });
        check("a claim answered while the screen is closed is granted all the same", () -> {
            long diamonds = OfferProbe.currency(2);
            OfferProbe.claim("app.two");
            boolean granted = framesUntil(() -> OfferProbe.currency(2) == diamonds + 30, 60);
            return granted && OfferProbe.takeToasts().equals(t("获得") + t("钻石") + "x30;");
        });
        check("a second claim of the same offer is refused by the host and grants nothing", () -> {
            long diamonds = OfferProbe.currency(2);
            OfferProbe.claim("app.two");
            frames(30);
            return OfferProbe.currency(2) == diamonds && OfferProbe.takeToasts().equals(t("领取失败") + ";");
        });
    }

    private static String t(String key) {
        return OfferProbe.tr(key);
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

    private static void tap(float[] design) {
        GameRenderer.nativeTouchesBegin(1, design[0], 640 - design[1]);
        frames(1);
        GameRenderer.nativeTouchesEnd(1, design[0], 640 - design[1]);
        frames(1);
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(FRAME);
        }
    }

    private interface Condition {
        boolean holds() throws Exception;
    }

    // Frames until the condition holds; the image server answers on its own threads meanwhile.
    private static boolean framesUntil(Condition condition, int max) throws Exception {
        for (int i = 0; i < max; i++) {
            if (condition.holds()) {
                return true;
            }
            frames(1);
            Thread.sleep(2);
        }
        return condition.holds();
    }
}
