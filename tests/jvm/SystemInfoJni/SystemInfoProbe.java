/** Test-only entry points of the probe library (tests/jvmprobe/SystemInfoProbe.cpp). */
final class SystemInfoProbe {
    private SystemInfoProbe() {
    }

    /** Brand, model, version, package, app version, app id, device id, user id, SD card. */
    static native String[] deviceTexts();

    /** Reads the given "Log" setting once and answers the chosen level and mode. */
    static native int[] logChoice(String config);

    /** The logger's next file name in the given writable directory. */
    static native String logFileName(String writable);
}
