import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/**
 * The desktop host's --screenshot option saves the frame it drew, at the surface size;
 * --screenshot-on waits for the screen it names, past the run's seconds.
 */
public final class Screenshot {
    public static void main(String[] args) throws Exception {
        Path writable = Files.createTempDirectory("screenshot");
        String packageRoot = System.getenv().getOrDefault("QV_PACKAGE_DIR", writable.toString());
        Path shot = writable.resolve("out/first.png");
        Files.createDirectories(shot.getParent());

        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        int status = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.toString(),
                "--seconds", "0.2", "--size", "320x200", "--screenshot", shot.toString()},
                new PrintStream(printed, true, StandardCharsets.UTF_8));
        BufferedImage image = Files.exists(shot) ? ImageIO.read(shot.toFile()) : null;
        check("--screenshot writes a 320x200 PNG (status " + status + ")",
                status == 0 && image != null && image.getWidth() == 320 && image.getHeight() == 200);

        int refused = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.toString(),
                "--seconds", "0.1", "--screenshot", writable.resolve("no/such/dir/x.png").toString()},
                new PrintStream(new ByteArrayOutputStream(), true, StandardCharsets.UTF_8));
        check("an unwritable screenshot fails the run (status " + refused + ")", refused != 0);

        Path loading = writable.resolve("out/loading.png");
        ByteArrayOutputStream waited = new ByteArrayOutputStream();
        int shown = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.resolve("fresh").toString(),
                "--seconds", "0.1", "--screenshot-on", "LoadingLayer:" + loading},
                new PrintStream(waited, true, StandardCharsets.UTF_8));
        check("--screenshot-on runs past --seconds until the loading screen shows and saves it (status " + shown + ")",
                shown == 0 && Files.exists(loading) && !waited.toString(StandardCharsets.UTF_8).contains("ran 3 frames"));

        ByteArrayOutputStream errors = new ByteArrayOutputStream();
        PrintStream err = System.err;
        System.setErr(new PrintStream(errors, true, StandardCharsets.UTF_8));
        int missing = DesktopMain.run(new String[] {"--package", packageRoot, "--writable", writable.toString(),
                "--seconds", "0.1", "--screenshot-on", "NoSuchScreen+1:" + writable.resolve("out/none.png")},
                new PrintStream(new ByteArrayOutputStream(), true, StandardCharsets.UTF_8));
        System.setErr(err);
        check("a screen that never shows fails the run (status " + missing + ") and says so", missing == 3
                && errors.toString(StandardCharsets.UTF_8).contains("no NoSuchScreen showed"));
        finish();
    }
}
