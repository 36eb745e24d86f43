package com.hollimar.desktop;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.function.Consumer;

/**
 * The co-op link between two desktop hosts on one machine: a loopback TCP socket, one message a
 * line in UTF-8. The host device listens and pairs with the first device that connects; any later
 * device is refused and closed, and only the paired peer's lines are read. Connection, lines and
 * the end of the link reach the library on the engine's thread (AnswerQueue), in the order they
 * happened.
 */
public final class CoopLink {
    /** Calls into the library; the host activity binds them to its native answers. */
    public interface Answers {
        void connected();

        void disconnected();

        void read(byte[] line);
    }

    private static final Object lock = new Object();
    private static Answers answers;
    private static boolean host;
    private static ServerSocket server;
    private static Socket peer;

    private CoopLink() {
    }

    public static void bind(Answers libraryAnswers) {
        synchronized (lock) {
            answers = libraryAnswers;
        }
    }

    /** This host becomes the host device: it listens on a free loopback port, written to portFile. */
    public static void listen(Path portFile) throws IOException {
        ServerSocket listening = new ServerSocket(0, 1, InetAddress.getLoopbackAddress());
        synchronized (lock) {
            host = true;
            server = listening;
        }
        Path written = portFile.resolveSibling(portFile.getFileName() + ".part");
        Files.writeString(written, Integer.toString(listening.getLocalPort()), StandardCharsets.UTF_8);
        Files.move(written, portFile, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        Thread accepting = new Thread(() -> accept(listening), "coop-link-accept");
        accepting.setDaemon(true);
        accepting.start();
    }

    /** This host becomes the client device: it joins the host whose port portFile holds, once written. */
    public static void join(Path portFile) {
        Thread joining = new Thread(() -> connect(portFile), "coop-link-join");
        joining.setDaemon(true);
        joining.start();
    }

    public static boolean isHost() {
        synchronized (lock) {
            return host;
        }
    }

    /** One message to the peer; dropped with a console line when no peer is connected. */
    public static void write(String message) {
        Socket to;
        synchronized (lock) {
            to = peer;
        }
        if (to == null) {
            System.err.println("host: co-op message with no peer connected dropped");
            return;
        }
        try {
            OutputStream out = to.getOutputStream();
            out.write((message.replace("\n", " ") + "\n").getBytes(StandardCharsets.UTF_8));
            out.flush();
        } catch (IOException failed) {
            System.err.println("host: co-op write failed: " + failed.getMessage());
            close(to);
        }
    }

    /** Drops the link: the peer's socket closes, and the reader reports the end. */
    public static void disconnect() {
        Socket connected;
        synchronized (lock) {
            connected = peer;
        }
        if (connected != null) {
            close(connected);
        }
    }

    /** Back to no link (a new run of the host). */
    public static void reset() {
        Socket connected;
        ServerSocket listening;
        synchronized (lock) {
            connected = peer;
            listening = server;
            peer = null;
            server = null;
            host = false;
        }
        if (connected != null) {
            close(connected);
        }
        if (listening != null) {
            try {
                listening.close();
            } catch (IOException ignored) {
                // Closing a listening socket has nothing to report.
            }
        }
    }

    private static void accept(ServerSocket listening) {
        while (!listening.isClosed()) {
            Socket device;
            try {
                device = listening.accept();
            } catch (IOException closed) {
                return;
            }
            if (!pair(device)) {
                System.err.println("host: co-op link refused a device that is not the paired peer");
                close(device);
            }
        }
    }

    private static void connect(Path portFile) {
        try {
            while (!Files.exists(portFile)) {
                Thread.sleep(20);
            }
            int port = Integer.parseInt(Files.readString(portFile, StandardCharsets.UTF_8).trim());
            Socket device = new Socket();
            device.connect(new InetSocketAddress(InetAddress.getLoopbackAddress(), port));
            pair(device);
        } catch (IOException | NumberFormatException failed) {
            System.err.println("host: co-op link could not join: " + failed.getMessage());
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    /** The first device becomes the peer; false when a peer is already paired. */
    private static boolean pair(Socket device) {
        synchronized (lock) {
            if (peer != null) {
                return false;
            }
            peer = device;
        }
        deliver("connectCallback", Answers::connected);
        Thread reading = new Thread(() -> read(device), "coop-link-read");
        reading.setDaemon(true);
        reading.start();
        return true;
    }

    private static void read(Socket device) {
        try (BufferedReader in = new BufferedReader(new InputStreamReader(device.getInputStream(),
                StandardCharsets.UTF_8))) {
            String line;
            while ((line = in.readLine()) != null) {
                byte[] bytes = line.getBytes(StandardCharsets.UTF_8);
                deliver("readCallback", library -> library.read(bytes), line);
            }
        } catch (IOException closed) {
            // A closed socket ends the link like the peer's end of stream.
        }
        synchronized (lock) {
            if (peer == device) {
                peer = null;
            }
        }
        deliver("disConnectCallback", Answers::disconnected);
    }

    private static void deliver(String method, Consumer<Answers> call, Object... arguments) {
        AnswerQueue.post(0, "com/hollimar/Quovarent/Quovarent", method, () -> {
            Answers library;
            synchronized (lock) {
                library = answers;
            }
            if (library != null) {
                call.accept(library);
            }
        }, arguments);
    }

    private static void close(Socket socket) {
        try {
            socket.close();
        } catch (IOException ignored) {
            // Closing a socket has nothing to report.
        }
    }
}
