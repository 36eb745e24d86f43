package jvmsupport;

import com.hollimar.desktop.HostCallLog;

import java.util.ArrayList;
import java.util.List;

/** The co-op link's texts in this device's host call log. */
public final class LinkLog {
    private LinkLog() {
    }

    /**
     * The texts of the messages that carry the marker, of the written ("writeDataToConnect") or the
     * read ("readCallback") ones, in order.
     */
    public static List<String> all(String method, String marker) {
        List<String> found = new ArrayList<>();
        for (HostCallLog.Call call : HostCallLog.calls(method)) {
            String text = call.arguments().isEmpty() ? "" : String.valueOf(call.arguments().get(0));
            if (text.contains("\"" + marker + "\"")) {
                found.add(text);
            }
        }
        return found;
    }

    /** The round's message (0 the first) of those that carry the marker; "" when there is none. */
    public static String of(String method, String marker, int round) {
        List<String> texts = all(method, marker);
        return round < texts.size() ? texts.get(round) : "";
    }
}
