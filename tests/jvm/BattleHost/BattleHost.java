import static jvmsupport.GameFrames.frames;
import static jvmsupport.GameFrames.framesUntilAnswered;
import static jvmsupport.GameFrames.same;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import jvmsupport.ReturningPlayer;

import java.awt.image.BufferedImage;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;
import javax.imageio.ImageIO;

/**
 * Missions started by id on the desktop host through the probe library: a story mission the auto
 * pilot wins, with a screenshot of the fight, the battle counted in the settings store and the
 * interstitial the count makes due, a world boss's share asked of the host; the auto pilot's script
 * written to a file the probe reads back.
 * (That the same seed and script replay the same battle is shown headless, where loading takes a
 * fixed number of frames: tests/game/battle/MissionRunTest.)
 */
public final class BattleHost {
    private BattleHost() {
    }

    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("battle-host");
        ReturningPlayer.seedRestored(writable);
        Sandbox.setRemoteSetting("Advertisingbegin", "1");
        Sandbox.setRemoteSetting("AdvertisingFrequency", "1");
        Sandbox.setRemoteSetting("AdvertisingChance", "0");
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        check("the game reaches the main city", () -> framesUntilAnswered(BattleProbe::inCity, 900));

        Path shot = writable.resolve("battle.png");
        Path script = writable.resolve("story-101.txt");
        check("mission 101 starts by id and the auto pilot wins it: win screen, one battle, its interstitial", () -> {
            HostCallLog.clear();
            BattleProbe.startMission("101", 1, "1002;1003");
            BattleProbe.drive("");
            boolean started = framesUntilAnswered(BattleProbe::running, 600);
            battle(90);
            boolean saved = GameRenderer.nativeSaveScreenshot(shot.toString());
            boolean won = battleUntil(() -> BattleProbe.result() != 0, 9000);
            Files.writeString(script, BattleProbe.pilotScript(), StandardCharsets.UTF_8);
            return started && saved && won && same("result", BattleProbe.result(), 1) && BattleProbe.isOpen(41)
                && same("battle_count", BattleProbe.setting("battle_count"), 1)
                && same("interstitials", HostCallLog.count("startAdmob"), 1);
        });
        check("the share button of a world boss's win asks the host to share", () -> {
            HostCallLog.clear();
            boolean pressed = BattleProbe.shareWorldBoss(3);
            return same("pressed", pressed, true) && same("shares", HostCallLog.count("gotoShare"), 1);
        });
        check("the screenshot of the fight is a 960x640 picture", () -> {
            BufferedImage image = ImageIO.read(shot.toFile());
            return image != null && image.getWidth() == 960 && image.getHeight() == 640;
        });
        check("leaving brings the dropped coins home", () -> {
            long coins = BattleProbe.currency(1);
            BattleProbe.returnMainCity();
            boolean home = framesUntilAnswered(BattleProbe::inCity, 900);
            return home && BattleProbe.currency(1) > coins;
        });
        check("the auto pilot's script is written as frame-code lines that the probe reads back", () -> {
            String text = Files.readString(script, StandardCharsets.UTF_8);
            return text.matches("(?s)(\\d+ \\d+\n)+") && BattleProbe.drive(script.toString());
        });
        finish();
    }

    private static void battle(int count) {
        for (int i = 0; i < count; i++) {
            BattleProbe.beforeFrame();
            frames(1);
        }
    }

    private static boolean battleUntil(BooleanSupplier condition, int max) {
        for (int i = 0; i < max && !condition.getAsBoolean(); i++) {
            battle(1);
        }
        return condition.getAsBoolean();
    }
}
