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

/** The desktop host's --screenshot option saves the frame it drew, at the surface size. */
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
        finish();
    }
}
