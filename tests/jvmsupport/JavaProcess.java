package jvmsupport;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Another device or a later start of the game: a second java program of the tests, in a process
 * of its own with this one's stack size and library path, writing to this one's output, and
 * quiet when this one is (JvmCheck).
 */
public final class JavaProcess {
    private JavaProcess() {
    }

    /** The main class from this program's own class path. */
    public static Process start(String mainClass, String... args) throws IOException {
        return startWith(System.getProperty("java.class.path"), mainClass, args);
    }

    public static Process startWith(String classPath, String mainClass, String... args) throws IOException {
        List<String> command = new ArrayList<>(List.of(Path.of(System.getProperty("java.home"), "bin", "java").toString(),
                "-Xss4m", "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-D" + JvmCheck.QUIET_CHILD + "=" + JvmCheck.isQuiet(), "-cp", classPath, mainClass));
        command.addAll(List.of(args));
        return new ProcessBuilder(command).inheritIO().start();
    }
}
