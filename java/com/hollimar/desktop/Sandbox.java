package com.hollimar.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.UUID;

/**
 * How the desktop host answers, like a sandbox store and server would: the switches tests and
 * the command line set, and the small local tables behind the answers. Thread-safe.
 */
public final class Sandbox {
    /** What a rewarded-video request comes to. */
    public enum VideoOutcome { OK, FAIL, CANCEL }

    /** The ad formats of the SDK stand-in that can be told to fail. */
    public static final List<String> AD_FORMATS = List.of("banner", "interstitial", "wall", "reward");

    private static final Map<String, String> remoteSettings = new HashMap<>();
    private static final Map<String, String> giftCodes = new HashMap<>();
    private static final Map<String, Long> eventFirstSeconds = new HashMap<>();
    private static final Map<String, String> eventCounts = new HashMap<>();
    private static final List<VideoOutcome> videoOutcomes = new ArrayList<>();
    private static final Set<String> failingAds = new HashSet<>();
    private static volatile boolean failPurchases;
    private static volatile boolean network = true;
    private static volatile int answerDelayFrames = 15;
    private static volatile Path cloudDirectory;
    private static volatile Path writableDirectory;
    private static volatile String user;
    private static volatile String country = "";
    private static volatile String adRewardMark;
    private static volatile String adUserMark = "";
    private static volatile int adRewardAmount = 10;
    private static int videosStarted;

    private Sandbox() {
    }

    /** Remote settings served by getOnlineConfig; a key that is not there answers the caller's default. */
    public static void loadRemoteSettings(Path file) throws IOException {
        load(remoteSettings, file);
    }

    public static void setRemoteSetting(String key, String value) {
        synchronized (remoteSettings) {
            remoteSettings.put(key, value);
        }
    }

    public static String remoteSetting(String key, String defaultValue) {
        synchronized (remoteSettings) {
            return remoteSettings.getOrDefault(key, defaultValue);
        }
    }

    /** Gift codes: code = the reward text handed back with a successful redemption. */
    public static void loadGiftCodes(Path file) throws IOException {
        load(giftCodes, file);
    }

    public static String giftCodeReward(String code) {
        synchronized (giftCodes) {
            return giftCodes.get(code);
        }
    }

    private static void load(Map<String, String> table, Path file) throws IOException {
        List<SettingsFile.Line> lines = SettingsFile.read(file);
        synchronized (table) {
            for (SettingsFile.Line line : lines) {
                table.put(line.key(), line.value());
            }
        }
    }

    /** Every purchase fails, whatever the purchase rules say. */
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

    /** The library's writable directory: the cloud save takes the save file from it, the leaderboards keep their file in it. */
    public static void setWritableDirectory(Path directory) {
        writableDirectory = directory;
        Leaderboards.open(directory);
    }

    public static Path writableDirectory() {
        return writableDirectory;
    }

    /** The player this host logs in as; none logs in as the default sandbox user. */
    public static void setUser(String name) {
        if (name.isBlank() || name.chars().anyMatch(Character::isISOControl)) {
            throw new IllegalArgumentException("--user needs a name without control characters, not \"" + name + "\"");
        }
        user = name;
    }

    /** The login answer's JSON: token, user id and nick name. */
    public static String loginJson() {
        String name = user;
        if (name == null) {
            return Json.object("token", "sandbox-token", "unid", "sandbox-user", "nick_name", "Sandbox");
        }
        return Json.object("token", "sandbox-token-" + name, "unid", name, "nick_name", name);
    }

    /** The name on the leaderboards. */
    public static String nickName() {
        String name = user;
        return name != null ? name : "Sandbox";
    }

    /** The device's user id: the player's name, else the system user's. */
    public static String deviceUser() {
        String name = user;
        return name != null ? name : System.getProperty("user.name", "");
    }

    /** Stable per player and machine, like an Android id. */
    public static String deviceId() {
        String seed = deviceUser() + "@" + System.getProperty("user.home", "");
        return UUID.nameUUIDFromBytes(seed.getBytes(StandardCharsets.UTF_8)).toString();
    }

    /** The player's country on the leaderboards (a country name of the game's texts). */
    public static void setCountry(String name) {
        country = name;
    }

    public static String country() {
        return country;
    }

    /** Outcomes of the rewarded-video requests in turn, the last one repeating; ok when none. */
    public static synchronized void setVideoOutcomes(String list) {
        List<VideoOutcome> outcomes = new ArrayList<>();
        for (String word : list.split(",", -1)) {
            try {
                outcomes.add(VideoOutcome.valueOf(word.trim().toUpperCase(java.util.Locale.ROOT)));
            } catch (IllegalArgumentException bad) {
                throw new IllegalArgumentException("--videos takes ok, fail and cancel, separated by commas, not " + list);
            }
        }
        videoOutcomes.clear();
        videoOutcomes.addAll(outcomes);
    }

    /** The outcome of the next rewarded-video request. */
    public static synchronized VideoOutcome nextVideoOutcome() {
        if (videoOutcomes.isEmpty()) {
            return VideoOutcome.OK;
        }
        int index = Math.min(videosStarted++, videoOutcomes.size() - 1);
        return videoOutcomes.get(index);
    }

    /** Ad formats that fail to load and to show (banner, interstitial, wall) or never reward (reward). */
    public static synchronized void setFailingAds(String list) {
        for (String format : list.split(",", -1)) {
            String name = format.trim().toLowerCase(java.util.Locale.ROOT);
            if (!AD_FORMATS.contains(name)) {
                throw new IllegalArgumentException("--ad-fail takes " + String.join(", ", AD_FORMATS) + ", not " + list);
            }
            failingAds.add(name);
        }
    }

    public static synchronized boolean adFails(String format) {
        return failingAds.contains(format);
    }

    /** The SDK's reward event after an offer wall: its mark (none: the user mark the library set) and amount. */
    public static void setAdReward(String value) {
        int colon = value.lastIndexOf(':');
        int amount = colon >= 0 ? wholeNumber(value.substring(colon + 1)) : -1;
        if (amount < 0) {
            throw new IllegalArgumentException("--ad-reward needs MARK:AMOUNT, not " + value);
        }
        adRewardMark = value.substring(0, colon);
        adRewardAmount = amount;
    }

    public static String adRewardMark() {
        return adRewardMark;
    }

    /** The user mark the library gave the SDK. */
    public static void setAdUserMark(String mark) {
        adUserMark = mark == null ? "" : mark;
    }

    public static String adUserMark() {
        return adUserMark;
    }

    public static int adRewardAmount() {
        return adRewardAmount;
    }

    /** -1 when the text is not a whole number of at least 0. */
    public static int wholeNumber(String text) {
        try {
            int number = Integer.parseInt(text.trim());
            return number >= 0 ? number : -1;
        } catch (NumberFormatException bad) {
            return -1;
        }
    }

    /** The host's record of an analytics counter: first time;now;;;name;count, on the device's clock. */
    public static synchronized String eventRecord(String name) {
        long now = HostClock.deviceSeconds();
        long first = eventFirstSeconds.computeIfAbsent(name, key -> now);
        return first + ";" + now + ";;;" + name + ";" + eventCounts.getOrDefault(name, "");
    }

    /** A counter stored by logEvent: its count, stamped with the device's clock. */
    public static synchronized void setEventCount(String name, String count) {
        eventCounts.put(name, count);
        eventFirstSeconds.put(name, HostClock.deviceSeconds());
    }

    /** Back to the defaults, for tests and for each run. */
    public static synchronized void reset() {
        synchronized (remoteSettings) {
            remoteSettings.clear();
        }
        synchronized (giftCodes) {
            giftCodes.clear();
        }
        eventFirstSeconds.clear();
        eventCounts.clear();
        videoOutcomes.clear();
        videosStarted = 0;
        failingAds.clear();
        failPurchases = false;
        network = true;
        answerDelayFrames = 15;
        cloudDirectory = null;
        writableDirectory = null;
        user = null;
        country = "";
        adRewardMark = null;
        adUserMark = "";
        adRewardAmount = 10;
        HostClock.reset();
        Purchases.reset();
        Leaderboards.reset();
        AppOffers.reset();
        AdSlot.resetAll();
    }
}
