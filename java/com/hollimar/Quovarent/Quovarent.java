package com.hollimar.Quovarent;

import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.AppOffers;
import com.hollimar.desktop.CoopLink;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Leaderboards;
import com.hollimar.desktop.Purchases;
import com.hollimar.desktop.Sandbox;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * Desktop stand-in of the host activity. The library calls its static methods; each records the
 * call and answers like a sandbox, later and on the engine's thread (see AnswerQueue), through
 * the native entry points declared at the end.
 */
public final class Quovarent {
    private static final String CLASS = "com/hollimar/Quovarent/Quovarent";
    private static final String SAVE_FILE = "rvq.plist";
    private static final int PAYMENT_REWARDED_VIDEO = 100000;

    static {
        CoopLink.bind(new CoopLink.Answers() {
            @Override
            public void connected() {
                connectCallback(true);
            }

            @Override
            public void disconnected() {
                disConnectCallback();
            }

            @Override
            public void read(byte[] line) {
                readCallback(line, line.length);
            }
        });
    }

    private Quovarent() {
    }

    private static void record(String method, Object... arguments) {
        HostCallLog.request(CLASS, method, arguments);
    }

    private static void answer(int delayFrames, String method, AnswerQueue.Delivery delivery, Object... arguments) {
        AnswerQueue.post(delayFrames, CLASS, method, delivery, arguments);
    }

    private static int slow() {
        return Sandbox.answerDelayFrames();
    }

    // Requests of the library.

    public static void startLogin(boolean flag) {
        record("startLogin", flag);
        String json = Sandbox.loginJson();
        answer(slow(), "loginSucc", () -> loginSucc(true, json, false), true, json, false);
    }

    /** The board keeps the player's best value, in the writable directory. */
    public static void putLBoard(String boardId, int value) {
        record("putLBoard", boardId, value);
        Leaderboards.put(boardId, value);
    }

    public static void gotoShare(String title, String text, String link, String picture, int kind) {
        record("gotoShare", title, text, link, picture, kind);
        answer(slow(), "shareCallBack", () -> shareCallBack(true), true);
    }

    /**
     * The own row and top rows of a board after the delay, through the end-mode answer for the
     * endless and season boards; the answer names the period first, then the list class. Nothing
     * comes back offline.
     */
    public static void queryForLBoard(String boardId, int listClass, int periodType, int timeIndex) {
        record("queryForLBoard", boardId, listClass, periodType, timeIndex);
        if (!Sandbox.network()) {
            return;
        }
        String[] rows = Leaderboards.answer(boardId, listClass);
        if (Leaderboards.endMode(boardId)) {
            answer(slow(), "getRankingEndModeDataSucc",
                    () -> getRankingEndModeDataSucc(boardId, periodType, listClass, rows[0], rows[1]),
                    boardId, periodType, listClass, rows[0], rows[1]);
        } else {
            answer(slow(), "getRankingDataSucc", () -> getRankingDataSucc(boardId, periodType, listClass, rows[0], rows[1]),
                    boardId, periodType, listClass, rows[0], rows[1]);
        }
    }

    /**
     * A store payment, answered as the product's purchase rule says: success or failure, its
     * payment type, after its delay, once or twice; each successful answer is followed by
     * VZHelper.buyComplete.
     */
    public static void gotoPay(String productId, String payload, int price) {
        record("gotoPay", productId, payload, price);
        Purchases.Rule rule = Purchases.rule(productId);
        answerPurchase(rule.delayFrames(), rule, productId, payload, price);
        if (rule.replay()) {
            answerPurchase(rule.delayFrames() + Math.max(1, rule.delayFrames()), rule, productId, payload, price);
        }
    }

    private static void answerPurchase(int delay, Purchases.Rule rule, String productId, String payload, int price) {
        boolean ok = !rule.fail();
        int type = rule.type();
        answer(delay, "payCallBack", () -> payCallBack(ok, productId, payload, price, type),
                ok, productId, payload, price, type);
        if (ok) {
            AnswerQueue.post(delay, "com/Tarvex/Quovarent/VZHelper", "buyComplete",
                    () -> com.Tarvex.Quovarent.VZHelper.buyComplete(productId), productId);
        }
    }

    public static void isLoginFacebook() {
        record("isLoginFacebook");
    }

    public static void connectFacebook() {
        record("connectFacebook");
        answer(slow(), "loginFacebookCallBack", () -> loginFacebookCallBack(true, 0), true, 0);
    }

    public static void pushEvent(String name, String value) {
        record("pushEvent", name, value);
    }

    public static void logEvent(String name, String value) {
        record("logEvent", name, value);
        Sandbox.setEventCount(name, value);
    }

    public static void qureyEvent(String name) {
        record("qureyEvent", name);
        String answerText = Sandbox.network() ? Sandbox.eventRecord(name) : "";
        answer(1, "qureyEventToCpp", () -> qureyEventToCpp(answerText), answerText);
    }

    public static void sharePhotoForEndless(String path) {
        record("sharePhotoForEndless", path);
    }

    public static boolean isNetConnect() {
        record("isNetConnect");
        return Sandbox.network();
    }

    public static void goFriendEndless() {
        record("goFriendEndless");
    }

    /**
     * A rewarded video: shown, then rewarded as a payment of type 100000; or not shown (failed);
     * or shown and given up before its end (cancelled, no reward).
     */
    public static void startAdBuy() {
        record("startAdBuy");
        Sandbox.VideoOutcome outcome = Sandbox.nextVideoOutcome();
        boolean shown = outcome != Sandbox.VideoOutcome.FAIL;
        answer(slow(), "adPayStatus", () -> adPayStatus(shown), shown);
        if (outcome == Sandbox.VideoOutcome.OK) {
            answer(2 * slow(), "payCallBack", () -> payCallBack(true, "", "", 0, PAYMENT_REWARDED_VIDEO),
                    true, "", "", 0, PAYMENT_REWARDED_VIDEO);
        }
    }

    public static void isAdBuyEnable() {
        record("isAdBuyEnable");
        answer(1, "isAdBuyEnableCallback", () -> isAdBuyEnableCallback(1), 1);
    }

    public static void queryPayData() {
        record("queryPayData");
    }

    public static void useCdkey(String code) {
        record("useCdkey", code);
        String reward = Sandbox.giftCodeReward(code);
        boolean ok = reward != null;
        String data = ok ? reward : "";
        String message = ok ? "" : "Trade Failed";
        answer(slow(), "ckdCallBack", () -> ckdCallBack(ok, data, message), ok, data, message);
    }

    public static void openUrl(String url) {
        record("openUrl", url);
    }

    public static void sendEmail(String text) {
        record("sendEmail", text);
    }

    public static void initString(String text) {
        record("initString", text);
    }

    public static void uploadStore() {
        record("uploadStore");
        boolean ok = copySave(true);
        answer(slow(), "uploadStoreCallBack", () -> uploadStoreCallBack(ok), ok);
    }

    public static void reloadStore() {
        record("reloadStore");
        boolean ok = copySave(false);
        String message = ok ? "" : "no cloud save";
        answer(slow(), "reloadStoreCallBack", () -> reloadStoreCallBack(ok, message), ok, message);
    }

    /** Cloud save to a local folder: the save file goes up to it or comes back from it. */
    private static boolean copySave(boolean upload) {
        Path cloud = Sandbox.cloudDirectory();
        Path local = Sandbox.writableDirectory();
        if (cloud == null || local == null) {
            return false;
        }
        Path from = upload ? local.resolve(SAVE_FILE) : cloud.resolve(SAVE_FILE);
        Path to = upload ? cloud.resolve(SAVE_FILE) : local.resolve(SAVE_FILE);
        try {
            Files.createDirectories(to.getParent());
            Files.copy(from, to, StandardCopyOption.REPLACE_EXISTING);
            return true;
        } catch (IOException failed) {
            System.err.println("host: cloud save " + (upload ? "upload" : "reload") + " failed: " + failed);
            return false;
        }
    }

    public static void fetchStore() {
        record("fetchStore");
    }

    public static void showAdmobBanner() {
        record("showAdmobBanner");
    }

    public static void hiddenAdmobbanner() {
        record("hiddenAdmobbanner");
    }

    public static String getOnlineConfig(String key, String defaultValue) {
        record("getOnlineConfig", key, defaultValue);
        return Sandbox.remoteSetting(key, defaultValue);
    }

    public static boolean isFbAdEnabled() {
        record("isFbAdEnabled");
        return false;
    }

    public static void startFbAd() {
        record("startFbAd");
    }

    public static void startAdmob() {
        record("startAdmob");
    }

    public static void startAppConnect(int mode) {
        record("startAppConnect", mode);
    }

    public static boolean isAppConnected() {
        record("isAppConnected");
        return false;
    }

    /** The co-op link is the loopback link between two desktop hosts (see CoopLink). */
    public static boolean isConnectHost() {
        record("isConnectHost");
        return CoopLink.isHost();
    }

    public static void writeDataToConnect(String message) {
        record("writeDataToConnect", message);
        CoopLink.write(message);
    }

    public static void disAppConnect() {
        record("disAppConnect");
        CoopLink.disconnect();
    }

    public static void queryTime(String key, int action, boolean show) {
        record("queryTime", key, action, show);
        long now = HostClock.serverSeconds();
        String timeText = Sandbox.network() ? HostClock.text(now) : "";
        String longTime = Sandbox.network() ? Long.toString(now) : "";
        answer(1, "queryTimeCallBack", () -> queryTimeCallBack(timeText, action, "", longTime),
                timeText, action, "", longTime);
    }

    public static void isBetweenTimes(String from, String to, int action, boolean show) {
        record("isBetweenTimes", from, to, action, show);
        long start = HostClock.parse(from);
        long end = HostClock.parse(to);
        long now = HostClock.serverSeconds();
        int between = !Sandbox.network() || start < 0 || end < 0 ? -1 : (now >= start && now <= end ? 1 : 0);
        answer(1, "isBetweenTimesCallBack", () -> isBetweenTimesCallBack(between, action), between, action);
    }

    public static void unlockAchievements(String id) {
        record("unlockAchievements", id);
    }

    public static void showAchievements() {
        record("showAchievements");
    }

    public static void startInterstitial() {
        record("startInterstitial");
    }

    public static void startMyMoreApp() {
        record("startMyMoreApp");
    }

    public static boolean isSkuOnline() {
        record("isSkuOnline");
        return false;
    }

    public static void getSkusInfo() {
        record("getSkusInfo");
    }

    public static boolean gameExit() {
        record("gameExit");
        return false;
    }

    public static void queryPayment() {
        record("queryPayment");
    }

    /** Seconds since 1970 of a host time text, 0 when it cannot be read. */
    public static long getStringTime(String text) {
        record("getStringTime", text);
        return Math.max(0, HostClock.parse(text));
    }

    /** App-install offers come from the offers file (see AppOffers). */
    public static boolean canShowFreeReward() {
        record("canShowFreeReward");
        return AppOffers.canShow();
    }

    public static void queryFreeRewardObjs() {
        record("queryFreeRewardObjs");
        String json = AppOffers.list();
        answer(1, "queryFreeRewardObjsData", () -> queryFreeRewardObjsData(json), json);
    }

    public static void doFreeRewardClick(String offer) {
        record("doFreeRewardClick", offer);
        boolean ok = AppOffers.click(offer);
        answer(slow(), "FreeRewardClickCallBack", () -> FreeRewardClickCallBack(ok), ok);
    }

    public static void doFreeRewardGet(String offer) {
        record("doFreeRewardGet", offer);
        String json = AppOffers.claim(offer);
        answer(slow(), "doFreeRewardGetData", () -> doFreeRewardGetData(json), json);
    }

    // Answers of the host: entry points of the library.

    public static native void loginSucc(boolean ok, String json, boolean unused);

    public static native boolean onBackDownCall();

    public static native void OnClickBackKeyDouble();

    public static native void exitMessageCallback();

    public static native void getRankingDataSucc(String boardId, int boardType, int classd, String result1,
                                                 String result2);

    public static native void getRankingEndModeDataSucc(String boardId, int boardType, int classd,
                                                        String result1, String result2);

    public static native void payCallBack(boolean ok, String productId, String payload, int money, int type);

    public static native void ckdCallBack(boolean ok, String data, String message);

    public static native void shareCallBack(boolean ok);

    public static native void loginFacebookCallBack(boolean ok, int silent);

    public static native void adPayStatus(boolean ok);

    public static native void isAdBuyEnableCallback(int available);

    public static native void uploadStoreCallBack(boolean ok);

    public static native void reloadStoreCallBack(boolean ok, String message);

    public static native void connectCallback(boolean ok);

    public static native void disConnectCallback();

    public static native void readCallback(byte[] data, int length);

    public static native void isBetweenTimesCallBack(int between, int action);

    public static native void queryTimeCallBack(String timeStr, int action, String dataStr, String longTime);

    public static native void qureyEventToCpp(String record);

    public static native void ahievementsCallBack(String ids);

    public static native void queryFreeRewardObjsData(String json);

    public static native void FreeRewardClickCallBack(boolean ok);

    public static native void doFreeRewardGetData(String json);

    public static native void isNet(int value);
}
