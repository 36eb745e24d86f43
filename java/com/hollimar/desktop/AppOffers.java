package com.hollimar.desktop;

import java.io.IOException;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The host's app-install offers, from a settings file: "show" (whether offers may be shown),
 * "code" (the list answer's code, 1000 for success) and per offer "APP.icon", "APP.banner",
 * "APP.reward" (";"-separated "id,count" pairs), "APP.done" (installed, so its reward can be
 * claimed) and "APP.click" (ok or fail). A successful click counts as an install; a claimed
 * offer leaves the list. Without a file nothing may be shown and the list is empty. Thread-safe.
 */
public final class AppOffers {
    public static final int SUCCESS = 1000;
    /** The code of a list answer without the network, and of a claim that is refused. */
    public static final int OFFLINE = 0;
    public static final int NOT_DONE = 1001;

    private static final class Offer {
        String icon = "";
        String banner = "";
        String reward = "";
        boolean done;
        boolean clickFails;
        boolean claimed;
    }

    private static final Map<String, Offer> offers = new LinkedHashMap<>();
    private static boolean show;
    private static int code = SUCCESS;

    private AppOffers() {
    }

    public static synchronized void load(Path file) throws IOException {
        show = true;
        for (SettingsFile.Line line : SettingsFile.read(file)) {
            try {
                apply(line.key(), line.value());
            } catch (IllegalArgumentException bad) {
                throw line.bad(bad.getMessage());
            }
        }
    }

    private static void apply(String key, String value) {
        int dot = key.lastIndexOf('.');
        if (dot < 0) {
            switch (key) {
                case "show" -> show = flag(value);
                case "code" -> code = number(value);
                default -> throw new IllegalArgumentException("the offer settings are show, code and APP.SETTING");
            }
            return;
        }
        Offer offer = offers.computeIfAbsent(key.substring(0, dot), id -> new Offer());
        switch (key.substring(dot + 1)) {
            case "icon" -> offer.icon = value;
            case "banner" -> offer.banner = value;
            case "reward" -> offer.reward = reward(value);
            case "done" -> offer.done = flag(value);
            case "click" -> offer.clickFails = switch (value) {
                case "ok" -> false;
                case "fail" -> true;
                default -> throw new IllegalArgumentException("click is ok or fail");
            };
            default -> throw new IllegalArgumentException("an offer setting is icon, banner, reward, done or click");
        }
    }

    private static boolean flag(String value) {
        return switch (value) {
            case "true" -> true;
            case "false" -> false;
            default -> throw new IllegalArgumentException("true or false expected");
        };
    }

    private static int number(String value) {
        try {
            return Integer.parseInt(value);
        } catch (NumberFormatException bad) {
            throw new IllegalArgumentException("a whole number expected");
        }
    }

    private static String reward(String value) {
        if (!value.matches("\\d+,\\d+(;\\d+,\\d+)*")) {
            throw new IllegalArgumentException("a reward is \"id,count\" pairs separated by \";\"");
        }
        return value;
    }

    public static synchronized boolean canShow() {
        return show;
    }

    /** The offer list answer: {"code":...,"data":[offers not claimed yet]}. */
    public static synchronized String list() {
        if (!Sandbox.network()) {
            return "{\"code\":" + OFFLINE + ",\"data\":[]}";
        }
        StringBuilder data = new StringBuilder();
        offers.forEach((id, offer) -> {
            if (!offer.claimed) {
                data.append(data.length() == 0 ? "" : ",").append(offerJson(id, offer));
            }
        });
        return "{\"code\":" + code + ",\"data\":[" + data + "]}";
    }

    private static String offerJson(String id, Offer offer) {
        String texts = Json.object("reward_app_id", id, "icon", offer.icon, "banner", offer.banner,
                "reward_data", offer.reward);
        return texts.substring(0, texts.length() - 1) + ",\"done_ack\":" + offer.done + "}";
    }

    /** A click on an offer: true when the store page opened; the app then counts as installed. */
    public static synchronized boolean click(String id) {
        Offer offer = offers.get(id);
        if (offer == null || offer.clickFails || !Sandbox.network()) {
            return false;
        }
        offer.done = true;
        return true;
    }

    /** The claim answer: the reward of a done offer, once; else a refusal. */
    public static synchronized String claim(String id) {
        Offer offer = offers.get(id);
        if (offer == null || !offer.done || offer.claimed || !Sandbox.network()) {
            return "{\"code\":" + NOT_DONE + ",\"data\":{}}";
        }
        offer.claimed = true;
        return "{\"code\":" + SUCCESS + ",\"data\":" + Json.object("reward_data", offer.reward) + "}";
    }

    public static synchronized void reset() {
        offers.clear();
        show = false;
        code = SUCCESS;
    }
}
