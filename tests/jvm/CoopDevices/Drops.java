import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Item lists of the co-op test as id -> count: the GD message's two lists, the probe's "id:count;" texts. */
final class Drops {
    private static final Pattern IDS = Pattern.compile("\"UID\":\"([^\"]*)\"");
    private static final Pattern COUNTS = Pattern.compile("\"UNUM\":\"([^\"]*)\"");

    private Drops() {
    }

    /** The loot of a GD message text; empty when the text is not one. */
    static Map<String, Long> ofMessage(String text) {
        Map<String, Long> drops = new TreeMap<>();
        Matcher ids = IDS.matcher(text);
        Matcher counts = COUNTS.matcher(text);
        if (!text.contains("\"GD\"") || !ids.find() || !counts.find() || ids.group(1).isEmpty()) {
            return drops;
        }
        String[] id = ids.group(1).split(":");
        String[] count = counts.group(1).split(":");
        for (int i = 0; i < id.length && i < count.length; i++) {
            drops.merge(id[i], Long.parseLong(count[i]), Long::sum);
        }
        return drops;
    }

    static Map<String, Long> ofList(String text) {
        Map<String, Long> items = new TreeMap<>();
        for (String pair : text.split(";")) {
            String[] parts = pair.split(":");
            if (parts.length == 2) {
                items.merge(parts[0], Long.parseLong(parts[1]), Long::sum);
            }
        }
        return items;
    }

    /** How much each item of the after list grew over the before list (items that did not grow left out). */
    static Map<String, Long> growth(Map<String, Long> before, Map<String, Long> after) {
        Map<String, Long> grown = new TreeMap<>();
        after.forEach((id, count) -> {
            long more = count - before.getOrDefault(id, 0L);
            if (more != 0) {
                grown.put(id, more);
            }
        });
        return grown;
    }
}
