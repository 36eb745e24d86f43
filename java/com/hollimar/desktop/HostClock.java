package com.hollimar.desktop;

import java.time.DateTimeException;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.util.Map;
import java.util.TreeMap;

/**
 * The sandbox's clocks: the server's (time answers and time windows) and the device's (the event
 * store's stamps), read in one time zone. Each starts at a given instant, or at the system clock's
 * when none is given, and advances with the game time of the frames; jumps at given frames move
 * both at once. Thread-safe.
 */
public final class HostClock {
    /** The host's date and time text. */
    public static final DateTimeFormatter TIME_FORMAT = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss");

    private static final Map<Long, Long> jumps = new TreeMap<>();
    private static ZoneId zone = ZoneId.systemDefault();
    private static Long serverStart;
    private static Long deviceStart;
    private static double gameSeconds;
    private static long jumpedSeconds;

    private HostClock() {
    }

    public static synchronized void setZone(ZoneId timeZone) {
        zone = timeZone;
    }

    public static synchronized ZoneId zone() {
        return zone;
    }

    public static synchronized void setServerStart(long seconds) {
        serverStart = seconds;
    }

    public static synchronized void setDeviceStart(long seconds) {
        deviceStart = seconds;
    }

    /** Before frame FRAME (0 is the first) both clocks move by the seconds; repeatable. */
    public static synchronized void addJump(long frame, long seconds) {
        jumps.merge(frame, seconds, Long::sum);
    }

    /** On the engine's thread before each frame: that frame's jumps. */
    public static synchronized void startFrame(long frame) {
        jumpedSeconds += jumps.getOrDefault(frame, 0L);
    }

    /** On the engine's thread after each frame: its game time. */
    public static synchronized void advance(double seconds) {
        gameSeconds += seconds;
    }

    public static synchronized long serverSeconds() {
        return server() + (long) Math.floor(gameSeconds) + jumpedSeconds;
    }

    public static synchronized long deviceSeconds() {
        return (deviceStart != null ? deviceStart : server()) + (long) Math.floor(gameSeconds) + jumpedSeconds;
    }

    private static long server() {
        if (serverStart == null) {
            serverStart = System.currentTimeMillis() / 1000;
        }
        return serverStart;
    }

    /** "yyyy-MM-dd HH:mm:ss" of seconds since 1970 in the clock's time zone. */
    public static String text(long seconds) {
        return LocalDateTime.ofInstant(Instant.ofEpochSecond(seconds), zone()).format(TIME_FORMAT);
    }

    /** Seconds since 1970 of a "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" text in the clock's time zone; -1 when it is neither. */
    public static long parse(String text) {
        if (text == null) {
            return -1;
        }
        String trimmed = text.trim();
        try {
            return LocalDateTime.parse(trimmed, TIME_FORMAT).atZone(zone()).toEpochSecond();
        } catch (DateTimeParseException notDateTime) {
            try {
                return LocalDate.parse(trimmed).atStartOfDay(zone()).toEpochSecond();
            } catch (DateTimeParseException notDate) {
                return -1;
            }
        }
    }

    /** A start instant of the command line: seconds since 1970, or a date and time text as parse takes it. */
    public static long instant(String option, String text) {
        if (text.matches("-?\\d+")) {
            return Long.parseLong(text);
        }
        long seconds = parse(text);
        if (seconds < 0) {
            throw new IllegalArgumentException(option + " needs seconds since 1970 or \"yyyy-MM-dd HH:mm:ss\", not " + text);
        }
        return seconds;
    }

    public static ZoneId zone(String text) {
        try {
            return ZoneId.of(text);
        } catch (DateTimeException bad) {
            throw new IllegalArgumentException("--time-zone needs a zone such as Asia/Shanghai or +08:00, not " + text);
        }
    }

    /** A jump: a whole number with an optional unit s, m, h, d or w (seconds when none), a minus for backwards. */
    public static long amount(String text) {
        if (!text.matches("-?\\d{1,9}[smhdw]?")) {
            throw new IllegalArgumentException("a clock jump needs a number with s, m, h, d or w, not " + text);
        }
        char unit = text.charAt(text.length() - 1);
        long scale = switch (unit) {
            case 'm' -> 60;
            case 'h' -> 3600;
            case 'd' -> 86400;
            case 'w' -> 7 * 86400;
            default -> 1;
        };
        String number = Character.isDigit(unit) ? text : text.substring(0, text.length() - 1);
        return Long.parseLong(number) * scale;
    }

    /** Back to the system clock and zone, for tests and each run. */
    public static synchronized void reset() {
        jumps.clear();
        zone = ZoneId.systemDefault();
        serverStart = null;
        deviceStart = null;
        gameSeconds = 0;
        jumpedSeconds = 0;
    }
}
