/** Static methods the library calls back, remembering how they were called. */
final class Callbacks {
    static volatile String lastArgument;
    static volatile String lastThread;

    private Callbacks() {
    }

    static String echo(String text) {
        lastArgument = text;
        lastThread = Thread.currentThread().getName();
        return "echo:" + text;
    }

    static String fail(String text) {
        throw new IllegalStateException("thrown on purpose: " + text);
    }
}
