package com.hollimar.desktop;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.util.HashMap;
import java.util.Map;
import java.util.Properties;

/**
 * How the desktop host answers, like a sandbox store and server would: the switches tests and
 * the command line set, and the small local tables behind the answers. Thread-safe.
 */
public final class Sandbox {
    /** The host's date and time text. */
    public static final DateTimeFormatter TIME_FORMAT = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss");

    private static final Properties remoteSettings = new Properties();
    private static final Properties giftCodes = new Properties();
    private static final Map<String, Long> eventFirstSeconds = new HashMap<>();
    private static final Map<String, String> eventCounts = new HashMap<>();
    private static volatile boolean failPurchases;
    private static volatile boolean network = true;
    private static volatile int answerDelayFrames = 15;
    private static volatile Path cloudDirectory;

    private Sandbox() {
    }

    /** Remote settings served by getOnlineConfig; a key that is not there answers the caller's default. */
    public static void loadRemoteSettings(Path file) throws IOException {
        load(remoteSettings, file);
    }

    public static void setRemoteSetting(String key, String value) {
        synchronized (remoteSettings) {
            remoteSettings.setProperty(key, value);
        }
    }

    public static String remoteSetting(String key, String defaultValue) {
        synchronized (remoteSettings) {
            return remoteSettings.getProperty(key, defaultValue);
        }
    }

    /** Gift codes: code = the reward text handed back with a successful redemption. */
    public static void loadGiftCodes(Path file) throws IOException {
        load(giftCodes, file);
    }

    public static String giftCodeReward(String code) {
        synchronized (giftCodes) {
            return giftCodes.getProperty(code);
        }
    }

    private static void load(Properties properties, Path file) throws IOException {
        try (Reader reader = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
            synchronized (properties) {
                properties.load(reader);
            }
        }
    }

    public static void setFailPurchases(boolean fail) {
        failPurchases = fail;
    }

    public static boolean failPurchases() {
        return failPurchases;
    }

    /** Without the network the host reports no time and fails its time windows. */
    public static void setNetwork(boolean connected) {
        network = connected;
    }

    public static boolean network() {
        return network;
    }

    /** Frames between a slow request (purchase, login, video, share) and its answer. */
    public static void setAnswerDelayFrames(int frames) {
        answerDelayFrames = frames;
    }

    public static int answerDelayFrames() {
        return answerDelayFrames;
    }

    /** Where cloud saves go; none means the cloud is unavailable. */
    public static void setCloudDirectory(Path directory) {
        cloudDirectory = directory;
    }

    public static Path cloudDirectory() {
        return cloudDirectory;
    }

    public static String timeText(long seconds) {
        return LocalDateTime.ofInstant(Instant.ofEpochSecond(seconds), ZoneId.systemDefault()).format(TIME_FORMAT);
    }

    public static long nowSeconds() {
        return System.currentTimeMillis() / 1000;
    }

    /** Seconds since 1970 of a "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" text in local time; -1 when it is neither. */
    public static long parseTime(String text) {
        if (text == null) {
            return -1;
        }
        String trimmed = text.trim();
        try {
            return LocalDateTime.parse(trimmed, TIME_FORMAT).atZone(ZoneId.systemDefault()).toEpochSecond();
        } catch (DateTimeParseException notDateTime) {
            try {
                return LocalDate.parse(trimmed).atStartOfDay(ZoneId.systemDefault()).toEpochSecond();
            } catch (DateTimeParseException notDate) {
                return -1;
            }
        }
    }

    /** The host's record of an analytics counter: first time;now;;;name;count. */
    public static synchronized String eventRecord(String name) {
        long now = nowSeconds();
        long first = eventFirstSeconds.computeIfAbsent(name, key -> now);
        return first + ";" + now + ";;;" + name + ";" + eventCounts.getOrDefault(name, "");
    }

    public static synchronized void setEventCount(String name, String count) {
        eventCounts.put(name, count);
    }

    /** Back to the defaults, for tests. */
    public static synchronized void reset() {
        synchronized (remoteSettings) {
            remoteSettings.clear();
        }
        synchronized (giftCodes) {
            giftCodes.clear();
        }
        eventFirstSeconds.clear();
        eventCounts.clear();
        failPurchases = false;
        network = true;
        answerDelayFrames = 15;
        cloudDirectory = null;
    }
}
