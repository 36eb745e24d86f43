package com.hollimar.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The sandbox's leaderboard service. The player's best value per board is kept in
 * "host-leaderboards.properties" of the writable directory, so it survives a restart of the
 * host; other players' values come from a seed file. An answer is the player's own row and the
 * top rows of the list class (1 world, 2 country, 3 friends) as the library parses them: JSON
 * objects of texts "NumId", "Location", "Name" and "Score". Thread-safe.
 */
public final class Leaderboards {
    public static final String FILE = "host-leaderboards.properties";
    /** Rows in a list answer. */
    public static final int TOP = 20;
    private static final int COUNTRY = 2;
    private static final int FRIENDS = 3;

    /** One player's value on a board. */
    private record Entry(String name, String location, long score, boolean friend, boolean own) {
    }

    private static final Map<String, List<Entry>> seeded = new HashMap<>();
    private static final Map<String, Long> best = new TreeMap<>();
    private static Path file;

    private Leaderboards() {
    }

    /** Reads the player's values kept in the directory; later values are written there. */
    public static synchronized void open(Path directory) {
        best.clear();
        file = directory == null ? null : directory.resolve(FILE);
        if (file == null || !Files.exists(file)) {
            return;
        }
        try {
            for (SettingsFile.Line line : SettingsFile.read(file)) {
                keep(line);
            }
        } catch (IOException | IllegalArgumentException unreadable) {
            System.err.println("host: leaderboard file left unread: " + unreadable.getMessage());
        }
    }

    private static void keep(SettingsFile.Line line) {
        try {
            best.put(line.key(), Long.parseLong(line.value()));
        } catch (NumberFormatException bad) {
            System.err.println("host: " + line.bad("not a leaderboard value").getMessage() + " (skipped)");
        }
    }

    /** A seed file of "BOARD = NAME, LOCATION, SCORE[, friend]" lines, one per other player. */
    public static synchronized void loadSeed(Path seedFile) throws IOException {
        for (SettingsFile.Line line : SettingsFile.read(seedFile)) {
            String[] fields = line.value().split(",", -1);
            boolean friend = fields.length == 4 && fields[3].strip().equals("friend");
            if (fields.length != 3 && !friend) {
                throw line.bad("a seed line is BOARD = NAME, LOCATION, SCORE[, friend]");
            }
            long score;
            try {
                score = Long.parseLong(fields[2].strip());
            } catch (NumberFormatException bad) {
                throw line.bad("the score is not a whole number");
            }
            seeded.computeIfAbsent(line.key(), key -> new ArrayList<>())
                    .add(new Entry(fields[0].strip(), fields[1].strip(), score, friend, false));
        }
    }

    /** The player's value: the board keeps the best one. False when the board id cannot be kept. */
    public static synchronized boolean put(String boardId, int value) {
        if (!boardId.matches("[A-Za-z0-9_.-]+")) {
            System.err.println("host: leaderboard id \"" + boardId + "\" refused");
            return false;
        }
        best.merge(boardId, (long) value, Math::max);
        save();
        return true;
    }

    private static void save() {
        if (file == null) {
            return;
        }
        StringBuilder text = new StringBuilder("# The player's best value per leaderboard.\n");
        best.forEach((board, value) -> text.append(board).append(" = ").append(value).append('\n'));
        Path partial = file.resolveSibling(FILE + ".partial");
        try {
            Files.writeString(partial, text, StandardCharsets.UTF_8);
            Files.move(partial, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException failed) {
            System.err.println("host: leaderboard file not written: " + failed);
        }
    }

    /** The answer texts for a board and list class: the own row ("{}" without a value) and the top rows. */
    public static synchronized String[] answer(String boardId, int listClass) {
        List<Entry> entries = new ArrayList<>();
        Long own = best.get(boardId);
        if (own != null) {
            entries.add(new Entry(Sandbox.nickName(), Sandbox.country(), own, true, true));
        }
        for (Entry entry : seeded.getOrDefault(boardId, List.of())) {
            if (inList(entry, listClass)) {
                entries.add(entry);
            }
        }
        entries.sort(Comparator.comparingLong(Entry::score).reversed());
        String ownRow = "{}";
        StringBuilder rows = new StringBuilder("[");
        for (int i = 0; i < entries.size(); i++) {
            String row = row(entries.get(i), i + 1);
            if (entries.get(i).own()) {
                ownRow = row;
            }
            if (i < TOP) {
                rows.append(i == 0 ? "" : ",").append(row);
            }
        }
        return new String[] {ownRow, rows.append(']').toString()};
    }

    private static boolean inList(Entry entry, int listClass) {
        return switch (listClass) {
            case COUNTRY -> entry.location().equals(Sandbox.country());
            case FRIENDS -> entry.friend();
            default -> true;
        };
    }

    private static String row(Entry entry, int rank) {
        return Json.object("NumId", Integer.toString(rank), "Location", entry.location(), "Name", entry.name(),
                "Score", Long.toString(entry.score()));
    }

    /** The endless and season boards answer through the end-mode entry point. */
    public static boolean endMode(String boardId) {
        return boardId.startsWith("RVQ_SCROE") || boardId.startsWith("RVQ_SEASON");
    }

    public static synchronized void reset() {
        seeded.clear();
        best.clear();
        file = null;
    }
}
