package com.hollimar.desktop;

import com.hollimar.engine.GameRenderer;

import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.GraphicsEnvironment;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.lang.reflect.InvocationTargetException;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import javax.swing.JComponent;
import javax.swing.JFrame;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/**
 * The desktop host's window: shows each frame the library drew, at the surface size, and turns
 * the mouse into one finger (id 0), Escape into the back key, typed characters into text,
 * Backspace into delete and Enter into the return key. Swing's thread only queues that input;
 * the engine's thread takes it before each frame, so nothing reaches the library from Swing.
 * Closing the window ends the run.
 */
public final class HostWindow {
    public static final int MOUSE_FINGER = 0;

    private interface Input {
        void run(InputScript.Target target);
    }

    private interface Finger {
        void touch(int id, float x, float y);
    }

    private static volatile HostWindow current;

    private final Queue<Input> input = new ConcurrentLinkedQueue<>();
    private final Object shownLock = new Object();
    private final JFrame frame;
    private final Picture picture;
    private BufferedImage shown;
    private BufferedImage spare;
    private volatile boolean closed;

    private final class Picture extends JComponent {
        Picture(int width, int height) {
            setPreferredSize(new Dimension(width, height));
            setFocusable(true);
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            synchronized (shownLock) {
                graphics.drawImage(shown, 0, 0, null);
            }
        }
    }

    private HostWindow(Surface surface) {
        shown = new BufferedImage(surface.width(), surface.height(), BufferedImage.TYPE_INT_RGB);
        spare = new BufferedImage(surface.width(), surface.height(), BufferedImage.TYPE_INT_RGB);
        picture = new Picture(surface.width(), surface.height());
        frame = new JFrame("Quovarent");
        frame.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        frame.setResizable(false);
        frame.add(picture);
        listen();
        frame.pack();
        frame.setLocationRelativeTo(null);
        frame.setVisible(true);
        picture.requestFocusInWindow();
    }

    /** Opens the window on Swing's thread; refused without a display. */
    public static HostWindow open(Surface surface) {
        if (GraphicsEnvironment.isHeadless()) {
            throw new IllegalArgumentException("--window needs a display (none is set, or this Java has no display support)");
        }
        HostWindow[] made = new HostWindow[1];
        try {
            SwingUtilities.invokeAndWait(() -> made[0] = new HostWindow(surface));
        } catch (InterruptedException | InvocationTargetException failed) {
            throw new IllegalStateException("the window could not be opened", failed);
        }
        current = made[0];
        return made[0];
    }

    /** The open window, for tests; null when none. */
    public static HostWindow current() {
        return current;
    }

    /** Where the picture's top-left pixel is on the screen, for tests. */
    public java.awt.Point pictureOnScreen() {
        return picture.getLocationOnScreen();
    }

    private void listen() {
        MouseAdapter mouse = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent event) {
                finger(event, GameRenderer::nativeTouchesBegin);
            }

            @Override
            public void mouseDragged(MouseEvent event) {
                finger(event, (id, x, y) -> GameRenderer.nativeTouchesMove(new int[] {id}, new float[] {x},
                        new float[] {y}));
            }

            @Override
            public void mouseReleased(MouseEvent event) {
                finger(event, GameRenderer::nativeTouchesEnd);
            }
        };
        picture.addMouseListener(mouse);
        picture.addMouseMotionListener(mouse);
        picture.addKeyListener(new KeyAdapter() {
            @Override
            public void keyPressed(KeyEvent event) {
                switch (event.getKeyCode()) {
                    case KeyEvent.VK_ESCAPE -> input.add(target -> target.backKey().press(target.frame()));
                    case KeyEvent.VK_BACK_SPACE -> input.add(target -> GameRenderer.nativeDeleteBackward());
                    case KeyEvent.VK_ENTER -> input.add(target -> GameRenderer.nativeFinishInput());
                    default -> {
                    }
                }
            }

            @Override
            public void keyTyped(KeyEvent event) {
                char typed = event.getKeyChar();
                if (typed != KeyEvent.CHAR_UNDEFINED && !Character.isISOControl(typed)) {
                    String text = String.valueOf(typed);
                    input.add(target -> GameRenderer.nativeInsertText(text));
                }
            }
        });
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent event) {
                closed = true;
            }
        });
    }

    /** The left button is the finger; its position is in surface pixels already. */
    private void finger(MouseEvent event, Finger call) {
        if (SwingUtilities.isLeftMouseButton(event)) {
            float x = event.getX();
            float y = event.getY();
            input.add(target -> call.touch(MOUSE_FINGER, x, y));
        }
    }

    /** On the engine's thread before each frame: the input that came since the last one. */
    public void runInput(InputScript.Target target) {
        for (Input next = input.poll(); next != null; next = input.poll()) {
            next.run(target);
        }
    }

    /** On the engine's thread after each frame: shows the frame the library just drew. */
    public void show() {
        int[] pixels = ((DataBufferInt) spare.getRaster().getDataBuffer()).getData();
        if (!GameRenderer.nativeCopyFrame(pixels)) {
            return;
        }
        synchronized (shownLock) {
            BufferedImage drawn = spare;
            spare = shown;
            shown = drawn;
        }
        picture.repaint();
    }

    public boolean closed() {
        return closed;
    }

    /** Closes the window at the end of a run. */
    public void close() {
        current = null;
        SwingUtilities.invokeLater(frame::dispose);
    }
}
