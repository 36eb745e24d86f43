import static jvmsupport.GameFrames.framesUntil;
import static jvmsupport.GameFrames.same;
import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import jvmsupport.GuideProbe;
import jvmsupport.ReturningPlayer;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * The leaderboard, share and cloud-save screens on the running game, answered by the desktop
 * host: the combat-power board's answer fills the rows and the own row, a first world rank is
 * remembered and offered for sharing, the share request is answered, and the settings screen's
 * cloud save goes to the host's local cloud folder and comes back whole into a fresh writable
 * directory, confirmed by the restore dialog.
 */
public final class AccountScreens {
    private static final int RANKING = 200;
    private static final int SHARE = 201;
    private static final int SETTINGS = 220;
    private static final int EXIT = 222;

    private AccountScreens() {
    }

    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("account");
        Path cloud = Files.createTempDirectory("cloud");
        ReturningPlayer.seed(writable);
        Sandbox.setWritableDirectory(writable);
        Sandbox.setCloudDirectory(cloud);
        System.loadLibrary("quovarent_jvmprobe");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        GameRenderer.nativeInit(960, 640);
        check("the game reaches the main city", () -> framesUntil(CityProbe::ready, 900));
        check("the returning player's city guide is played by taps", () -> GuideProbe.playGuide(10));
        CityProbe.setToken("account-screens");
        leaderboard();
        cloudSave(writable, cloud);
        finish();
    }

    private static void leaderboard() {
        check("the host's board answer fills the rows and the own row", () -> {
            CityProbe.tapBuilding("list");
            boolean answered = framesUntil(() -> CityProbe.rankState().endsWith("|own row"), 120);
            return same("answered", answered, true) & same("board asked", HostCallLog.count("queryForLBoard") > 0, true)
                    & same("rows", CityProbe.rankState().startsWith("0|"), false);
        });
        check("a first world rank is remembered and offered for sharing", () -> {
            boolean offered = framesUntil(() -> CityProbe.isOpen(SHARE), 10);
            return same("offered", offered, true) & same("remembered", CityProbe.settingInt("rank_1") < 999999999, true)
                    & same("message", CityProbe.shareMessage().isEmpty(), false);
        });
        check("the share request goes to the host and is answered", () -> {
            CityProbe.shareNow();
            boolean asked = framesUntil(() -> HostCallLog.count("gotoShare") == 1, 10);
            boolean answered = framesUntil(() -> HostCallLog.count("shareCallBack") >= 1, 60);
            CityProbe.close(SHARE);
            CityProbe.close(RANKING);
            return same("asked", asked, true) & same("answered", answered, true);
        });
    }

    private static void cloudSave(Path writable, Path cloud) {
        check("the settings screen's save uploads to the cloud folder and says so", () -> {
            CityProbe.open(SETTINGS);
            CityProbe.settingsCloud(true);
            boolean saved = framesUntil(() -> CityProbe.isOpen(EXIT), 60);
            CityProbe.close(EXIT);
            return same("settings closed", CityProbe.isOpen(SETTINGS), false) & same("exit dialog", saved, true);
        });
        check("restoring into a fresh writable directory brings the same save back", () -> {
            Path save = Path.of(CityProbe.savePath());
            byte[] uploaded = Files.readAllBytes(save);
            Path fresh = Files.createTempDirectory("restored");
            Sandbox.setWritableDirectory(fresh);
            CityProbe.open(SETTINGS);
            CityProbe.settingsCloud(false);
            boolean confirmed = framesUntil(() -> CityProbe.restoreType() == 100, 60);
            byte[] restored = Files.readAllBytes(fresh.resolve(save.getFileName()));
            return same("confirmed", confirmed, true) & same("is_restore", CityProbe.settingInt("is_restore"), 1)
                    & same("same save", Arrays.equals(uploaded, restored), true);
        });
    }
}
