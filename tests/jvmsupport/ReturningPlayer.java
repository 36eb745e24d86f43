package jvmsupport;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A player who had the game before: the settings store of the writable directory holds tutorial
 * type 3, so the run starts in the main city and not in the first guided battle of a fresh
 * install. Write it before the game starts.
 */
public final class ReturningPlayer {
    private ReturningPlayer() {
    }

    public static void seed(Path writable) throws IOException {
        write(writable, "");
    }

    /** A returning player whose save was restored from the cloud: no tutorial steers the run. */
    public static void seedRestored(Path writable) throws IOException {
        write(writable, "  <value key=\"is_restore\" text=\"1\" />\n");
    }

    private static void write(Path writable, String more) throws IOException {
        Files.writeString(writable.resolve("UserDefault.xml"), "<?xml version=\"1.0\"?>\n<settings>\n"
                + "  <value key=\"USER_DEFUALT_KEY_USER_TYPE\" text=\"3\" />\n" + more + "</settings>\n",
                StandardCharsets.UTF_8);
    }
}
