import com.hollimar.desktop.HostCallLog;

/** The link's texts in this device's host call log. */
final class LinkLog {
    private LinkLog() {
    }

    /**
     * The text of the last message that carries the marker, of the written ("writeDataToConnect")
     * or the read ("readCallback") ones; "" before one.
     */
    static String last(String method, String marker) {
        String found = "";
        for (HostCallLog.Call call : HostCallLog.calls(method)) {
            String text = call.arguments().isEmpty() ? "" : String.valueOf(call.arguments().get(0));
            if (text.contains("\"" + marker + "\"")) {
                found = text;
            }
        }
        return found;
    }
}
