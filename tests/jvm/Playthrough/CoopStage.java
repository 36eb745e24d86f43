import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;

import com.hollimar.desktop.CoopLink;
import com.hollimar.desktop.HostCallLog;
import jvmsupport.BattlePlayer;
import jvmsupport.BattleView;
import jvmsupport.JavaProcess;
import jvmsupport.LinkLog;
import jvmsupport.ReturningPlayer;
import jvmsupport.Screens;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;

/**
 * The road's co-op stage: the road's host becomes the link's host device and CoopDevices' client
 * device joins it from a process of its own while the host is in the city. A mission chosen on the
 * host's mission screen opens the hero selection on both devices; the client's player picks its
 * hero and confirms by taps, and once its battle runs the host's player confirms too. The HUD wins
 * it, and the win screen's replay then twice calls the client into the co-op battle, won by the
 * HUD on both devices. The host steps no frames while it waits for the client's battle to run (at
 * the replays: until the client has reported its hero), so that the host's battles do not depend
 * on the client's pace. The client checks that its win screens and save took the host's drops and
 * ends by itself, which drops the link.
 */
final class CoopStage {
    private static final long CLIENT_SECONDS = 120;
    private static final int REPLAYS = 2;
    private static final int SELECTION = 11;
    private static final String HERO = "1002";

    private CoopStage() {
    }

    static void play(Road road) throws Exception {
        Path dir = Files.createTempDirectory("playthrough-coop");
        Path clientWritable = Files.createDirectories(dir.resolve("client"));
        ReturningPlayer.seedRestored(clientWritable);
        Path port = dir.resolve("link-port");
        CoopLink.listen(port);
        road.step("the back key closes what the city opened by itself", Playthrough::settleCity);
        Process client = startClient(dir, clientWritable, port);
        road.step("a second desktop host joins over the link and reaches its city",
                () -> awaitFile(dir.resolve("ready"), client)
                        && framesUntil(() -> HostCallLog.count("connectCallback") == 1, 300));
        road.step("with the link up, mission 101 of the mission screen opens the hero selection and calls the client "
                + "to its own", () -> Playthrough.chooseMission("101")
                        && framesUntil(() -> Screens.isOpen(SELECTION), 60) && same("hero selections called", sent("ESG"), 1));
        road.step("the client's player chose a hero there and confirmed: its battle runs",
                () -> awaitFile(dir.resolve("battle0"), client));
        road.step("the host's line-up was emptied for the co-op game: its player picks one hero, and the confirm starts "
                + "the mission, won by the HUD; the win screen sends the client its drops",
                () -> Playthrough.tapOn(SELECTION, "hero" + HERO) && Playthrough.tapOn(SELECTION, "sure")
                        && framesUntil(BattleView::heroOnField, 1500)
                        && new BattlePlayer().play(9000) == 1
                        && framesUntil(() -> Screens.shows(Screens.WIN, "again"), 300) && same("drops sent", sent("GD"), 1));
        for (int round = 1; round <= REPLAYS; round++) {
            int drops = sent("GD");
            Path started = dir.resolve("battle" + round);
            road.step("the win screen's replay calls the client into the co-op battle, won by the HUD; the win screen "
                    + "sends the client its drops", () -> Playthrough.tapOn(Screens.WIN, "again")
                            && awaitFile(started, client) && framesUntil(() -> !Screens.isOpen(Screens.WIN), 300)
                            && new BattlePlayer().play(9000) == 1
                            && framesUntil(() -> Screens.shows(Screens.WIN, "again"), 300)
                            && same("drops sent", sent("GD"), drops + 1));
        }
        road.step("the win screen's quit (and the partner's interstitial it may show) leads home",
                () -> Playthrough.tapOn(Screens.WIN, "quit") && Playthrough.closePartnerAd()
                        && framesUntil(() -> Screens.status() == Screens.CITY && !Screens.isOpen(Screens.WIN), 1500));
        road.step("the client device reached the win screen of all three battles with the host's drops in its save "
                + "and ended by itself, which drops the link", () -> client.waitFor(CLIENT_SECONDS, TimeUnit.SECONDS)
                        && client.exitValue() == 0 && framesUntil(() -> HostCallLog.count("disConnectCallback") == 1, 300));
        if (client.isAlive()) {
            client.destroyForcibly();
        }
    }

    /** CoopDevices' client device, from that test's jar beside this one. */
    private static Process startClient(Path dir, Path writable, Path port) throws Exception {
        String[] classPath = System.getProperty("java.class.path").split(":", 2);
        Path ownJar = Path.of(classPath[0]);
        String clientJar = ownJar.resolveSibling(ownJar.getFileName().toString().replace("Playthrough", "CoopDevices"))
                .toString();
        return JavaProcess.startWith(clientJar + ":" + classPath[1], "CoopClient", System.getenv("QV_PACKAGE_DIR"),
                writable.toString(), port.toString(), dir.toString(), "choose");
    }

    /** The other process's signal file; false when it ended or never wrote it. */
    private static boolean awaitFile(Path file, Process other) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(CLIENT_SECONDS);
        while (!Files.exists(file) && other.isAlive() && System.nanoTime() < deadline) {
            other.waitFor(100, TimeUnit.MILLISECONDS);
        }
        return Files.exists(file);
    }

    /** The messages with the marker that this device sent over the link. */
    private static int sent(String marker) {
        return LinkLog.all("writeDataToConnect", marker).size();
    }
}
