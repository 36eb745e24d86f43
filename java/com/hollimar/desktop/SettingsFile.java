package com.hollimar.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The host's settings files: one "key = value" per line (":" separates too, whichever comes
 * first), blank lines and lines starting with "#" or "!" ignored, UTF-8, no escapes or
 * continuation lines. A line that does not parse is refused with its file and number.
 */
public final class SettingsFile {
    /** One setting and where it stands. */
    public record Line(String key, String value, Path file, int number, String text) {
        /** The refusal of this line, naming it. */
        public IllegalArgumentException bad(String why) {
            return SettingsFile.bad(file, number, why, text);
        }
    }

    private SettingsFile() {
    }

    public static List<Line> read(Path file) throws IOException {
        List<Line> settings = new ArrayList<>();
        List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        for (int i = 0; i < lines.size(); i++) {
            String text = lines.get(i).strip();
            if (text.isEmpty() || text.startsWith("#") || text.startsWith("!")) {
                continue;
            }
            int cut = separator(text);
            String key = cut > 0 ? text.substring(0, cut).strip() : "";
            if (key.isEmpty()) {
                throw bad(file, i + 1, "not a \"key = value\" line", text);
            }
            settings.add(new Line(key, text.substring(cut + 1).strip(), file, i + 1, text));
        }
        return settings;
    }

    /** The lines of a script file that are not blank or comments, each with its number. */
    public static List<Line> readLines(Path file) throws IOException {
        List<Line> lines = new ArrayList<>();
        List<String> all = Files.readAllLines(file, StandardCharsets.UTF_8);
        for (int i = 0; i < all.size(); i++) {
            String text = all.get(i).strip();
            if (!text.isEmpty() && !text.startsWith("#")) {
                lines.add(new Line("", text, file, i + 1, text));
            }
        }
        return lines;
    }

    public static IllegalArgumentException bad(Path file, int number, String why, String text) {
        return new IllegalArgumentException(file + ":" + number + ": " + why + ": " + text);
    }

    private static int separator(String text) {
        int equals = text.indexOf('=');
        int colon = text.indexOf(':');
        if (equals < 0) {
            return colon;
        }
        return colon < 0 ? equals : Math.min(equals, colon);
    }
}
