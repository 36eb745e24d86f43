package com.oskra.util;

import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.Sandbox;

/** Desktop stand-in of the host's utility class: device and app texts of the desktop and the player. */
public final class SystemUtil {
    private static final String CLASS = "com/oskra/util/SystemUtil";
    public static final String PACKAGE_NAME = "com.hollimar.Quovarent";
    public static final String APP_VERSION = "1.0.0";
    public static final String APP_ID = "1001";

    private SystemUtil() {
    }

    private static String answer(String method, String value) {
        HostCallLog.request(CLASS, method);
        return value;
    }

    public static String getDeviceBrand() {
        return answer("getDeviceBrand", "desktop");
    }

    public static String getSystemModel() {
        return answer("getSystemModel", System.getProperty("os.arch", ""));
    }

    public static String getSystemVersion() {
        return answer("getSystemVersion", System.getProperty("os.name", "") + " " + System.getProperty("os.version", ""));
    }

    public static String getPackageName() {
        return answer("getPackageName", PACKAGE_NAME);
    }

    public static String getAppVersion() {
        return answer("getAppVersion", APP_VERSION);
    }

    public static String getAppId() {
        return answer("getAppId", APP_ID);
    }

    /** Stable per player (--user) and machine, like an Android id. */
    public static String getDeviceId() {
        return answer("getDeviceId", Sandbox.deviceId());
    }

    public static String getUserId() {
        return answer("getUserId", Sandbox.deviceUser());
    }

    public static String getSDCardBaseDir() {
        return answer("getSDCardBaseDir", "");
    }

    public static void logSystemInfo() {
        HostCallLog.request(CLASS, "logSystemInfo");
        System.err.println("host: " + System.getProperty("os.name") + " " + System.getProperty("os.version")
                + ", Java " + System.getProperty("java.version"));
    }
}
