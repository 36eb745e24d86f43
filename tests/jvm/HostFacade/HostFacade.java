import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.Tarvex.Quovarent.VZHelper;
import com.hollimar.Quovarent.Quovarent;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.hollimar.engine.GameRenderer;
import com.lumra.sdk.LumraWallAd;

import java.nio.charset.Charset;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The host facade across the real JNI boundary: requests, answers, time rules, video, ads. */
public final class HostFacade {
    private static final String HOST = "com/hollimar/Quovarent/Quovarent";
    private static final Charset GB2312 = Charset.forName("GB2312");
    private static final String T = "你好，世界 \uD83D\uDE00";

    private static Path writable;

    private static boolean same(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            return true;
        }
        System.out.println("  " + what + ": got " + actual + ", expected " + expected);
        return false;
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
            GameRenderer.nativeRender(1.0f / 30);
        }
    }

    private static List<Object> args(Object... values) {
        return Arrays.asList(values);
    }

    /** Requests to the activity since the last clear, without the remote-settings reads. */
    private static List<String> requests() {
        List<String> lines = new ArrayList<>();
        for (HostCallLog.Call call : HostCallLog.calls()) {
            if (call.kind() == HostCallLog.Kind.REQUEST && call.className().equals(HOST)
                    && !call.method().equals("getOnlineConfig")) {
                lines.add(call.method() + call.arguments());
            }
        }
        return lines;
    }

    private static void reset() {
        AnswerQueue.clear();
        HostCallLog.clear();
        HostProbe.setOpen(new int[0]);
        HostProbe.takeLog();
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        writable = Files.createTempDirectory("host-facade");
        GameRenderer.nativeSetPaths(System.getenv("QV_PACKAGE_DIR"), writable.toString());
        Sandbox.setWritableDirectory(writable);
        GameRenderer.nativeInit(960, 640);
        HostProbe.install();
        for (String name : new String[] {"INT_LOGIN_BACK", "EVENT_LOGIN_SUCCESS", "INT_RANKING_DATA",
                "INT_RANKING_END_MODE_DATA", "EVENT_AD_ENABLE_CALLBACK", "INT_LOGIN_FACEBOOK_BACK",
                "INT_BETWEEN_TIMES_BACK", "EVENT_IAP_CALLBACK", "INT_QUERY_TIME_BACK"}) {
            HostProbe.observe(name);
        }

        checkRequests();
        checkOnlineConfig();
        checkAdGate();
        checkQueryTimeOverlay();
        checkAnswers();
        checkBackKey();
        checkTimeRules();
        checkVideo();
        checkAdvertising();
        checkLeaderboards();

        finish();
    }

    private static void checkRequests() {
        check("every request reaches its host method with its arguments", () -> {
            reset();
            HostProbe.callRequests(T);
            List<String> expected = new ArrayList<>();
            Object[][] table = {
                {"putLBoard", args(T, 7)}, {"startLogin", args(true)}, {"pushEvent", args("login", "complete")},
                {"gotoShare", args(T + "1", T + "2", T + "3", T + "4", 1)},
                {"queryForLBoard", args(T, 1, 2, 3)}, {"gotoPay", args(T, T + "p", 5)},
                {"isLoginFacebook", args()}, {"connectFacebook", args()}, {"pushEvent", args(T, T + "v")},
                {"logEvent", args(T, T + "c")}, {"qureyEvent", args(T)}, {"sharePhotoForEndless", args(T)},
                {"goFriendEndless", args()}, {"isAdBuyEnable", args()}, {"queryPayData", args()},
                {"useCdkey", args(T)}, {"openUrl", args(T)}, {"sendEmail", args(T)}, {"initString", args(T)},
                {"uploadStore", args()}, {"reloadStore", args()}, {"fetchStore", args()},
                {"showAdmobBanner", args()}, {"hiddenAdmobbanner", args()}, {"startFbAd", args()},
                {"startAdmob", args()}, {"startAppConnect", args(2)}, {"writeDataToConnect", args(T)},
                {"disAppConnect", args()}, {"isBetweenTimes", args(T, T + "b", -600, true)},
                {"unlockAchievements", args(T)}, {"showAchievements", args()}, {"startInterstitial", args()},
                {"startMyMoreApp", args()}, {"queryFreeRewardObjs", args()}, {"doFreeRewardClick", args(T)},
                {"doFreeRewardGet", args(T)},
            };
            for (Object[] row : table) {
                expected.add(row[0] + row[1].toString());
            }
            return same("requests", requests(), expected);
        });
        check("questions answer what the host says", () -> {
            reset();
            Sandbox.setRemoteSetting("Log", "0,0,0,3,2;");
            long seconds = HostClock.parse("2026-01-02 03:04:05");
            return same("answers", HostProbe.questions(), "1,0,0,0,0," + (int) seconds + ",[0,0,0,3,2;]");
        });
    }

    private static boolean bytes(String what, byte[] actual, String expected) {
        return same(what, new String(actual, GB2312), expected) && Arrays.equals(actual, expected.getBytes(GB2312));
    }

    private static String cacheFile(String key) throws Exception {
        Path file = writable.resolve(key);
        return Files.exists(file) ? new String(Files.readAllBytes(file), GB2312) : null;
    }

    private static void checkOnlineConfig() {
        check("a remote setting comes back as its GB2312 bytes", () -> {
            Sandbox.setRemoteSetting("activity_res", "春节活动,1");
            return bytes("answer", HostProbe.onlineConfig("activity_res", "", false), "春节活动,1")
                    && cacheFile("activity_res") == null;
        });
        check("a cached setting keeps the last non-empty, non-default answer", () -> {
            String key = "Holidaygifts";
            Object[][] table = {
                // host answer, default, expected result, expected file afterwards
                {"礼包A", "", "礼包A", "礼包A"},
                {"", "", "礼包A", "礼包A"},
                {"礼包B", "", "礼包B", "礼包B"},
                {"", "", "礼包B", "礼包B"},
            };
            boolean ok = true;
            for (Object[] row : table) {
                Sandbox.setRemoteSetting(key, (String) row[0]);
                ok &= bytes("answer " + row[0], HostProbe.onlineConfig(key, (String) row[1], true), (String) row[2]);
                ok &= same("file after " + row[0], cacheFile(key), row[3]);
            }
            return ok;
        });
        check("a non-empty default answered as is touches no file", () -> {
            Sandbox.setRemoteSetting("bannerbegin", "15");
            return bytes("answer", HostProbe.onlineConfig("bannerbegin", "15", true), "15")
                    && cacheFile("bannerbegin") == null;
        });
        check("without caching an empty answer stays empty though a file exists", () -> {
            Files.write(writable.resolve("Convert"), "旧".getBytes(GB2312));
            Sandbox.setRemoteSetting("Convert", "");
            return HostProbe.onlineConfig("Convert", "", false).length == 0;
        });
    }

    private static void checkAdGate() {
        check("startAdBuy: every fourth video behind the partner gate opens the partner ad instead", () -> {
            Object[][] table = {
                // gate open, videos watched, partner ad shown
                {true, 4, true}, {true, 8, true}, {true, 12, true}, {true, 0, false}, {true, 1, false},
                {true, 2, false}, {true, 3, false}, {true, 5, false}, {true, 6, false}, {true, 7, false},
                {false, 4, false}, {false, 8, false},
            };
            boolean ok = true;
            for (Object[] row : table) {
                reset();
                HostProbe.startAdBuy((Boolean) row[0], (Integer) row[1], "place1");
                boolean partner = (Boolean) row[2];
                String what = "gate " + row[0] + " watched " + row[1];
                ok &= same(what + " log", HostProbe.takeLog(), partner ? "showUi 504;adData 2;" : "");
                ok &= same(what + " host", requests(), partner ? List.of() : List.of("startAdBuy[]"));
            }
            return ok;
        });
        check("video answers: start and error go to the pending placement, then the remind", () -> {
            reset();
            HostProbe.startAdBuy(false, 0, "place2");
            AnswerQueue.clear();
            Quovarent.adPayStatus(true);
            Quovarent.adPayStatus(false);
            Quovarent.adPayStatus(false);
            return same("log", HostProbe.takeLog(),
                    "adStart place2;adError place2;remind " + HostProbe.language("", "暂无可观看视频") + ";");
        });
    }

    private static void checkQueryTimeOverlay() {
        check("queryTime opens the wait overlay for a screen and asks the host without its own wait", () -> {
            reset();
            HostProbe.queryTime(-1000, "k", true, true);
            boolean ok = same("with screen log", HostProbe.takeLog(), "overlay open;");
            ok &= same("with screen host", requests(), List.of("queryTime[k, -1000, false]"));
            HostProbe.queryTime(-1000, "k", true, true);
            ok &= same("already open", HostProbe.takeLog(), "");
            HostCallLog.clear();
            HostProbe.setOpen(new int[0]);
            HostProbe.queryTime(-1000, "k", true, false);
            ok &= same("without screen log", HostProbe.takeLog(), "");
            ok &= same("without screen host", requests(), List.of("queryTime[k, -1000, true]"));
            AnswerQueue.clear();
            return ok;
        });
    }

    private static void checkAnswers() {
        check("answers reach their notifications with their payloads", () -> {
            reset();
            String json = "{\"token\":\"tok\",\"unid\":\"u1\",\"nick_name\":\"张三\"}";
            Object[][] table = {
                {(Runnable) () -> Quovarent.loginSucc(true, json, false),
                    "INT_LOGIN_BACK{re=#0};EVENT_LOGIN_SUCCESS{};"},
                {(Runnable) () -> Quovarent.loginSucc(true, "", false), "INT_LOGIN_BACK{re=#1};"},
                {(Runnable) () -> Quovarent.loginSucc(false, "{\"token\":\"x\"}", false), "INT_LOGIN_BACK{re=#1};"},
                {(Runnable) () -> Quovarent.loginSucc(true, "not json", false), "INT_LOGIN_BACK{re=#1};"},
                {(Runnable) () -> {
                    HostProbe.requestRanking("榜1", 5);
                    Quovarent.getRankingDataSucc("榜1", 1, 2, "甲", "乙");
                }, "INT_RANKING_DATA{fun=getRankingDataCallBack,b_id=榜1,lboard_type=#1,classd=#2,result1=甲,"
                    + "result2=乙,time_index=#5};"},
                {(Runnable) () -> Quovarent.getRankingEndModeDataSucc("b2", 3, 4, "r1", "r2"),
                    "INT_RANKING_END_MODE_DATA{fun=getRankingDataCallBack,b_id=b2,lboard_type=#3,classd=#4,"
                    + "result1=r1,result2=r2};"},
                {(Runnable) () -> Quovarent.isAdBuyEnableCallback(1), "EVENT_AD_ENABLE_CALLBACK{re=#1};"},
                {(Runnable) () -> Quovarent.loginFacebookCallBack(false, 0), "INT_LOGIN_FACEBOOK_BACK{re=#1};"},
                {(Runnable) () -> Quovarent.loginFacebookCallBack(true, 0), "INT_LOGIN_FACEBOOK_BACK{re=#0};"},
                {(Runnable) () -> Quovarent.loginFacebookCallBack(true, 1), ""},
                {(Runnable) () -> Quovarent.isBetweenTimesCallBack(1, -600),
                    "overlay hide 110;INT_BETWEEN_TIMES_BACK{fun=drawView,timeStr=,betweenTime=#1,action=#-600};"},
                {(Runnable) () -> Quovarent.isBetweenTimesCallBack(-1, -601),
                    "overlay hide 010;remind " + HostProbe.language("", "网络连接失败")
                    + ";INT_BETWEEN_TIMES_BACK{fun=receiveFestivalGift,betweenTime=#-1,action=#-601};"},
                {(Runnable) () -> Quovarent.isBetweenTimesCallBack(0, -3001), "overlay hide 110;"},
                {(Runnable) () -> VZHelper.buyComplete("商品1"), "EVENT_IAP_CALLBACK{商品1};"},
                {(Runnable) () -> Quovarent.queryTimeCallBack("2026-03-05 10:00:00", -800, "", "1772704800"),
                    "overlay hide 110;INT_QUERY_TIME_BACK{fun=drawView,timeStr=2026-03-05 10:00:00,action=#-800,"
                    + "longTime=1772704800};"},
                {(Runnable) () -> Quovarent.queryTimeCallBack("2026-03-05 10:00:00", -801, "数据", "1772704800"),
                    "overlay hide 110;INT_QUERY_TIME_BACK{fun=receiveSeventGift,timeStr=2026-03-05 10:00:00,"
                    + "action=#-801,longTime=1772704800,dataStr=数据};"},
                {(Runnable) () -> Quovarent.queryTimeCallBack("", 77, "", ""),
                    "overlay hide 010;remind " + HostProbe.language("", "网络连接失败")
                    + ";INT_QUERY_TIME_BACK{timeStr=,action=#77,longTime=};"},
                {(Runnable) () -> Quovarent.connectCallback(false), ""},
                {(Runnable) () -> Quovarent.connectCallback(true), "linkUp;"},
                {(Runnable) () -> Quovarent.disConnectCallback(), "linkDown;"},
                {(Runnable) () -> Quovarent.readCallback("{\"TAPS\":\"1\"}tail".getBytes(), 12),
                    "read {\"TAPS\":\"1\"};"},
                {(Runnable) () -> Quovarent.readCallback("ab".getBytes(), 4096), "read ab;"},
                {(Runnable) () -> Quovarent.readCallback("ab".getBytes(), -3), "read ;"},
                {(Runnable) () -> Quovarent.uploadStoreCallBack(false),
                    "remind " + HostProbe.language("", "数据保存失败") + ";"},
                {(Runnable) () -> Quovarent.uploadStoreCallBack(true), "showUi 222;"},
            };
            boolean ok = true;
            for (Object[] row : table) {
                ((Runnable) row[0]).run();
                ok &= same("payloads", HostProbe.takeLog(), row[1]);
            }
            return ok && same("login values", HostProbe.token(), "tok|u1|张三");
        });
        check("a share answer counts the kind of the request that waited for it", () -> {
            reset();
            String invited = "remind " + HostProbe.language("408", "邀请好友成功") + ";";
            String shared = "remind " + HostProbe.language("", "分享成功") + ";";
            HostProbe.setOpen(new int[] {300});
            HostProbe.share();
            HostProbe.setOpen(new int[0]);
            Quovarent.shareCallBack(true);
            boolean ok = same("invitation", HostProbe.takeLog(), invited);
            HostProbe.share();
            HostProbe.setOpen(new int[] {300});
            Quovarent.shareCallBack(true);
            ok &= same("share", HostProbe.takeLog(), shared);
            HostProbe.setOpen(new int[0]);
            HostProbe.share();
            Quovarent.shareCallBack(false);
            ok &= same("failed share", HostProbe.takeLog(),
                    "remind " + HostProbe.language("412", "分享失败") + ";");
            AnswerQueue.clear();
            return ok;
        });
    }

    private static void checkBackKey() {
        check("the back key through onBackDownCall", () -> {
            reset();
            boolean ok = same("nothing open", Quovarent.onBackDownCall(), false);
            HostProbe.setOpen(new int[] {221});
            ok &= same("data-save dialog", Quovarent.onBackDownCall(), false);
            HostProbe.setOpen(new int[] {0});
            ok &= same("battle opens pause", Quovarent.onBackDownCall(), true);
            ok &= same("opened", HostProbe.takeLog(), "showUi 80;");
            ok &= same("battle closes pause", Quovarent.onBackDownCall(), true);
            ok &= same("closed", HostProbe.takeLog(), "removeUi 80;");
            Quovarent.onBackDownCall();
            HostProbe.setOpen(new int[] {0});
            HostProbe.takeLog();
            ok &= same("after its own button", Quovarent.onBackDownCall(), true);
            ok &= same("opened again", HostProbe.takeLog(), "showUi 80;");
            return ok;
        });
    }

    private static void checkTimeRules() {
        check("server-time answers: clock, day keys and the day's task list", () -> {
            reset();
            long first = 1772704800L; // 2026-03-05 10:00:00 UTC
            String day = "2026-03-05 10:00:00";
            String d20 = Long.toString(first + 20 * 86400L);
            String aprilT = Long.toString(first + 31 * 86400L);
            String mayT = Long.toString(first + 61 * 86400L);
            int aprilDay = (int) (((first + 31 * 86400L) / 86400 + 4) % 7);
            int mayDay = (int) (((first + 61 * 86400L) / 86400 + 4) % 7);
            Object[][] table = {
                // time text, action, long time, setting "mission" before (-1 none), more-apps offers,
                // expected "clock|DayNumber|heromission|mission|weekday|taskCount|taskTime" (tasks apart)
                {day, -1000, "0", -1, 0, first + "|||0|0||"},
                {"0", -1000, Long.toString(first), -1, 0, first + "|||0|0||"},
                {day, -1000, Long.toString(first), -1, 0, first + "|||0|0|" + first + "|2026-03-05"},
                {"2026-03-05 23:00:00", -1000, Long.toString(first + 46800), -1, 0,
                    (first + 46800) + "|||0|0|" + first + "|2026-03-05"},
                {"2026-03-25 09:00:00", -1000, d20, -1, 0, d20 + "|||0|0|" + first + "|2026-03-25"},
                {"2026-04-05 08:00:00", -511, aprilT, 2, 0,
                    aprilT + "||2026-04-05|5|" + aprilDay + "|" + first + "|2026-03-25"},
                {"2026-04-05 20:00:00", -511, aprilT, 2, 0,
                    aprilT + "||2026-04-05|2|" + aprilDay + "|" + first + "|2026-03-25"},
                {"2026-05-05 08:00:00", -511, mayT, 2, 0,
                    mayT + "||2026-05-05|5|" + mayDay + "|" + first + "|2026-03-25"},
                {"2026-05-05 09:00:00", -512, mayT, -1, 1,
                    mayT + "|2026-05-05|2026-05-05|5|" + mayDay + "|" + first + "|2026-03-25"},
                {"2026-05-05 10:00:00", -512, mayT, -1, 0,
                    mayT + "|2026-05-05|2026-05-05|5|" + mayDay + "|" + first + "|2026-03-25"},
                {"0", -512, mayT, -1, 0, mayT + "|2026-05-05|2026-05-05|5|" + mayDay + "|" + first + "|2026-03-25"},
                {"2026-06-05 08:00:00", -512, mayT, -1, 1,
                    mayT + "|2026-06-05|2026-05-05|5|" + mayDay + "|" + first + "|2026-03-25"},
                {"2026-06-01 08:00:00", -511, "0", -1, 0,
                    mayT + "|2026-06-05|2026-06-01|5|" + mayDay + "|" + first + "|2026-03-25"},
            };
            boolean ok = true;
            for (Object[] row : table) {
                if ((Integer) row[3] >= 0) {
                    HostProbe.setSetting("mission", (Integer) row[3]);
                }
                HostCallLog.clear();
                Quovarent.queryTimeCallBack((String) row[0], (Integer) row[1], "", (String) row[2]);
                String state = HostProbe.timeState();
                String what = row[0] + " " + row[1] + " " + row[2];
                ok &= same(what, state.substring(0, state.lastIndexOf('|')), row[5]);
                ok &= same(what + " offers", HostCallLog.count("startMyMoreApp"), row[4]);
            }
            String log = HostProbe.takeLog();
            // The two -1000 answers without a time draw nothing.
            ok &= same("drawView posts of -1000", log.split("fun=drawView", -1).length - 1, 3);
            return ok;
        });
    }

    private static void checkVideo() {
        check("the video widget names the file, starts it and hears the helper's events", () -> {
            reset();
            Path video = writable.resolve("intro.mp4");
            Files.write(video, new byte[] {1, 2, 3});
            HostProbe.playVideo(video.toString());
            List<HostCallLog.Call> urls = HostCallLog.calls("setVideoUrl");
            boolean ok = same("setVideoUrl", urls.size(), 1)
                    && same("index and kind", urls.get(0).arguments().subList(0, 2), List.of(0, 0))
                    && same("full path", urls.get(0).arguments().get(2), video.toString());
            ok &= same("startVideo", HostCallLog.calls("startVideo").size(), 1);
            frames(2);
            ok &= same("playing", HostProbe.videoPlaying(), true);
            frames(Sandbox.answerDelayFrames());
            ok &= same("events", HostProbe.takeLog(), "video 0;video 3;");
            return ok && same("completed", HostProbe.videoPlaying(), false);
        });
    }

    private static void checkLeaderboards() {
        check("a leaderboard answer reaches the game as rows it parses, the own row among them", () -> {
            reset();
            Sandbox.setAnswerDelayFrames(1);
            Sandbox.setUser("张三");
            Sandbox.setCountry("中国");
            Quovarent.putLBoard("RVQ_SEASON_SCORE_2", 3 * 4194304 + 77);
            HostProbe.requestRanking("RVQ_SEASON_SCORE_2", 0);
            frames(2);
            String log = HostProbe.takeLog();
            HostCallLog.Call answer = HostCallLog.calls("getRankingEndModeDataSucc").get(0);
            String own = (String) answer.arguments().get(3);
            String rows = (String) answer.arguments().get(4);
            Sandbox.reset();
            return log.startsWith("INT_RANKING_END_MODE_DATA{fun=getRankingDataCallBack,b_id=RVQ_SEASON_SCORE_2,")
                    && log.contains("time_index=#0}") && same("parsed", HostProbe.rankingRows(own, rows),
                    "1 张三 中国 12582989;|1 张三 中国 12582989;");
        });
    }

    private static void checkAdvertising() {
        check("an SDK callback from its own thread reaches the listener only inside a frame", () -> {
            reset();
            HostProbe.watchWall();
            Thread sdk = new Thread(() -> {
                LumraWallAd.WallShowed("墙1");
                LumraWallAd.WallError("墙1", "无广告", 3);
            }, "sdk-thread");
            sdk.start();
            sdk.join();
            boolean ok = same("before the frame", HostProbe.takeLog(), "");
            frames(1);
            return ok && same("in the frame", HostProbe.takeLog(), "wall show 墙1 main;wall error 墙1 无广告 3;");
        });
        check("the SDK stand-in's callbacks come on the engine's thread, whoever asked", () -> {
            reset();
            Sandbox.setAnswerDelayFrames(2);
            HostProbe.watchWall();
            HostProbe.initAds();
            boolean before = HostProbe.wallLoaded();
            Thread asker = new Thread(() -> {
                LumraWallAd.setAdMark("墙2");
                LumraWallAd.initLumraWallAd("1234567890123456");
            }, "asker");
            asker.start();
            asker.join();
            frames(3);
            boolean loaded = HostProbe.wallLoaded();
            LumraWallAd.show();
            frames(6);
            boolean onEngine = HostCallLog.calls().stream().filter(c -> c.kind() == HostCallLog.Kind.ANSWER)
                    .allMatch(c -> c.thread().equals("main") && c.delivered());
            Sandbox.reset();
            return !before && loaded && onEngine && same("listener", HostProbe.takeLog(),
                    "wall load 墙2 main;wall show 墙2 main;wall close 墙2 main;wall load 墙2 main;");
        });
    }
}
