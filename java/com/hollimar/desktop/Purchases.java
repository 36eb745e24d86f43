package com.hollimar.desktop;

import java.io.IOException;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.Set;

/**
 * How the sandbox store answers each product: whether the purchase fails, the payment type of
 * the answer (0, 1 or 20), the frames before the answer and whether the same answer comes a
 * second time. Settings name a product id, or "*" for every product without its own setting.
 * Thread-safe.
 */
public final class Purchases {
    /** The answer of one purchase. */
    public record Rule(boolean fail, int type, int delayFrames, boolean replay) {
    }

    public static final String EVERY_PRODUCT = "*";
    private static final Set<Integer> PAYMENT_TYPES = Set.of(0, 1, 20);
    private static final Map<String, Map<String, Object>> settings = new HashMap<>();

    private Purchases() {
    }

    /** The rule of a product: its own settings, then those of every product, then paid as type 1 after the answer delay. */
    public static synchronized Rule rule(String productId) {
        boolean fail = (Boolean) setting(productId, "fail", false) || Sandbox.failPurchases();
        int type = (Integer) setting(productId, "type", 1);
        int delay = (Integer) setting(productId, "delay", Sandbox.answerDelayFrames());
        return new Rule(fail, type, delay, (Boolean) setting(productId, "replay", false));
    }

    private static Object setting(String productId, String name, Object fallback) {
        Object own = settings.getOrDefault(productId, Map.of()).get(name);
        if (own != null) {
            return own;
        }
        return settings.getOrDefault(EVERY_PRODUCT, Map.of()).getOrDefault(name, fallback);
    }

    /**
     * One setting: fail and replay take true or false (alone, true), type 0, 1 or 20, delay a
     * number of frames.
     */
    public static synchronized void set(String productId, String name, String value) {
        Object parsed = switch (name) {
            case "fail", "replay" -> flag(name, value);
            case "type" -> {
                int type = Sandbox.wholeNumber(value);
                if (!PAYMENT_TYPES.contains(type)) {
                    throw new IllegalArgumentException("a payment type is 0, 1 or 20, not " + value);
                }
                yield type;
            }
            case "delay" -> {
                int frames = Sandbox.wholeNumber(value);
                if (frames < 0) {
                    throw new IllegalArgumentException("a purchase delay is a number of frames, not " + value);
                }
                yield frames;
            }
            default -> throw new IllegalArgumentException("a purchase setting is fail, type, delay or replay, not " + name);
        };
        if (productId.isEmpty()) {
            throw new IllegalArgumentException("a purchase setting needs a product id or *");
        }
        settings.computeIfAbsent(productId, key -> new HashMap<>()).put(name, parsed);
    }

    private static boolean flag(String name, String value) {
        return switch (value) {
            case "", "true" -> true;
            case "false" -> false;
            default -> throw new IllegalArgumentException(name + " is true or false, not " + value);
        };
    }

    /** --purchase PRODUCT:SETTING[=VALUE],... */
    public static void parseOption(String value) {
        int colon = value.lastIndexOf(':');
        if (colon <= 0 || colon == value.length() - 1) {
            throw new IllegalArgumentException("--purchase needs PRODUCT:SETTING[=VALUE],..., not " + value);
        }
        for (String item : value.substring(colon + 1).split(",", -1)) {
            int equals = item.indexOf('=');
            String name = equals < 0 ? item : item.substring(0, equals);
            set(value.substring(0, colon), name.trim(), equals < 0 ? "" : item.substring(equals + 1).trim());
        }
    }

    /** A settings file of "PRODUCT.SETTING = VALUE" lines. */
    public static void load(Path file) throws IOException {
        for (SettingsFile.Line line : SettingsFile.read(file)) {
            int dot = line.key().lastIndexOf('.');
            if (dot <= 0) {
                throw line.bad("a purchase setting is PRODUCT.SETTING");
            }
            try {
                set(line.key().substring(0, dot), line.key().substring(dot + 1), line.value());
            } catch (IllegalArgumentException bad) {
                throw line.bad(bad.getMessage());
            }
        }
    }

    public static synchronized void reset() {
        settings.clear();
    }
}
