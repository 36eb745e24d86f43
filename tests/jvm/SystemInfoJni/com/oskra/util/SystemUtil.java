package com.oskra.util;

/** A host utility class with fixed answers that lacks getUserId and getSDCardBaseDir. */
public final class SystemUtil {
    public static int systemReports;

    private SystemUtil() {
    }

    public static String getDeviceBrand() {
        return "Acme";
    }

    public static String getSystemModel() {
        return "Rocket 5";
    }

    public static String getSystemVersion() {
        return "9";
    }

    public static String getPackageName() {
        return "com.hollimar.Quovarent";
    }

    public static String getAppVersion() {
        return "2.1";
    }

    public static String getAppId() {
        return "1001";
    }

    public static String getDeviceId() {
        return "设备-\uD83D\uDE00";
    }

    public static void logSystemInfo() {
        systemReports++;
    }
}
