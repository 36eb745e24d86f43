import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.desktop.DesktopMain;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostWindow;
import com.hollimar.engine.GameRenderer;

import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.function.LongPredicate;
import javax.imageio.ImageIO;

/**
 * The desktop host's window under a virtual X server: a mouse click reaches the library as a
 * touch at its design position, Escape is the back key, and the window shows the frame the
 * library drew. The frames run in real time on an engine thread of their own; the test waits
 * for them through the frame hook, never by time.
 */
public final class WindowHost {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final int FILL = 0xC8285A;
    // Frames an Escape may take to reach the game as the back key.
    private static final int ESCAPE_FRAMES = 60;

    /** A condition checked on the engine's thread before each frame, and the latch it opens. */
    private static volatile LongPredicate awaited = frame -> false;
    private static volatile CountDownLatch reached = new CountDownLatch(1);
    private static volatile CountDownLatch released = new CountDownLatch(0);

    private static boolean await(LongPredicate condition) throws InterruptedException {
        reached = new CountDownLatch(1);
        awaited = condition;
        return reached.await(60, TimeUnit.SECONDS);
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("window-host");
        String packageRoot = System.getenv().getOrDefault("QV_PACKAGE_DIR", writable.toString());
        Path shot = writable.resolve("held.png");
        DesktopMain.setFrameHook(frame -> {
            if (frame == 0) {
                InputProbe.showTouchFixture();
            }
            if (frame == 1) {
                InputProbe.fillFixture(FILL >> 16, (FILL >> 8) & 0xFF, FILL & 0xFF);
            }
            if (awaited.test(frame)) {
                awaited = any -> false;
                GameRenderer.nativeSaveScreenshot(shot.toString());
                released = new CountDownLatch(1);
                reached.countDown();
                try {
                    released.await(60, TimeUnit.SECONDS);
                } catch (InterruptedException interrupted) {
                    Thread.currentThread().interrupt();
                }
            }
        });
        int[] status = {-1};
        Thread engine = new Thread(() -> {
            try {
                status[0] = DesktopMain.run(new String[] {"--window", "--size", WIDTH + "x" + HEIGHT, "--package",
                    packageRoot, "--writable", writable.toString(), "--library", "quovarent_jvmprobe", "--seconds",
                    "120"}, new PrintStream(new ByteArrayOutputStream(), true, StandardCharsets.UTF_8));
            } catch (Exception failed) {
                System.out.println("  run threw " + failed);
            }
        }, "engine");
        engine.start();

        // Held before frame 2: the fixture screen runs and shows its colour.
        boolean started = await(frame -> frame == 2 && HostWindow.current() != null);
        Robot robot = new Robot();
        Point origin = settledOrigin(HostWindow.current(), robot);
        // Before any click and with the pointer off the window: a bare X server gives the keyboard
        // to no window by itself, so the window must take it when it opens.
        robot.mouseMove(1, 1);
        robot.keyPress(KeyEvent.VK_ESCAPE);
        robot.keyRelease(KeyEvent.VK_ESCAPE);
        robot.waitForIdle();
        released.countDown();
        long[] pressedAt = {-1};
        await(frame -> {
            pressedAt[0] = pressedAt[0] < 0 ? frame : pressedAt[0];
            return HostCallLog.count("onBackDownCall") > 0 || frame > pressedAt[0] + ESCAPE_FRAMES;
        });
        int backs = HostCallLog.count("onBackDownCall");
        released.countDown();
        robot.mouseMove(origin.x + 120, origin.y + 80);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        robot.keyPress(KeyEvent.VK_ESCAPE);
        robot.keyRelease(KeyEvent.VK_ESCAPE);
        boolean touched = await(frame -> InputProbe.touchLog().contains("ended")
                && HostCallLog.count("onBackDownCall") > backs);
        String log = InputProbe.touchLog();
        System.out.println("  touches: " + log);
        // 480x320 shows the design area 960x640 at half a pixel per point.
        check("the window opens and runs the frames", started);
        check("a click is one touch of finger 0 at its design position",
                touched && log.matches("began 0 240\\.0,480\\.0 @\\d+;ended 0 240\\.0,480\\.0 @\\d+;"));
        check("Escape is the back key as soon as the window opened, before any click", backs > 0);
        check("Escape is the back key after a click too", HostCallLog.count("onBackDownCall") > backs);

        robot.waitForIdle();
        BufferedImage shown = robot.createScreenCapture(new Rectangle(origin.x, origin.y, WIDTH, HEIGHT));
        released.countDown();
        BufferedImage drawn = ImageIO.read(shot.toFile());
        check("the window shows the frame the library drew", same(shown, drawn) && (drawn.getRGB(10, 10) & 0xFFFFFF) == FILL);

        DesktopMain.requestStop();
        engine.join(60_000);
        check("a stop request ends the window's run with status 0", status[0] == 0);
        finish();
    }

    /**
     * The X server maps and places the window after Swing shows it, so its place on the screen is
     * read once the screen shows the fixture's colour there.
     */
    private static Point settledOrigin(HostWindow window, Robot robot) throws InterruptedException {
        Point origin = window.pictureOnScreen();
        for (int tries = 0; tries < 200; tries++) {
            robot.waitForIdle();
            origin = window.pictureOnScreen();
            if ((robot.getPixelColor(origin.x + 10, origin.y + 10).getRGB() & 0xFFFFFF) == FILL) {
                return origin;
            }
            Thread.sleep(100);
        }
        System.out.println("  the window never showed the fixture's colour at " + origin);
        return origin;
    }

    private static boolean same(BufferedImage shown, BufferedImage drawn) {
        if (drawn.getWidth() != WIDTH || drawn.getHeight() != HEIGHT) {
            return false;
        }
        int differing = 0;
        for (int y = 0; y < HEIGHT; y++) {
            for (int x = 0; x < WIDTH; x++) {
                differing += (shown.getRGB(x, y) & 0xFFFFFF) == (drawn.getRGB(x, y) & 0xFFFFFF) ? 0 : 1;
            }
        }
        System.out.println("  pixels that differ: " + differing);
        return differing == 0;
    }
}
