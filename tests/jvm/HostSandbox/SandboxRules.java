import static jvmsupport.JvmCheck.check;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.AppOffers;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Leaderboards;
import com.hollimar.desktop.Purchases;
import com.hollimar.desktop.Sandbox;
import com.lumra.sdk.LumraAds;
import com.lumra.sdk.LumraBannerAd;
import com.lumra.sdk.LumraWallAd;
import com.oskra.util.SystemUtil;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.ZoneId;
import java.time.temporal.IsoFields;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The sandbox's rules without the library: clocks, identity, purchases, videos, leaderboards, offers, the SDK. */
final class SandboxRules {
    private static final ZoneId SHANGHAI = ZoneId.of("Asia/Shanghai");
    private static long frame;

    private SandboxRules() {
    }

    static void checkAll() throws Exception {
        checkClock();
        checkIdentity();
        checkPurchases();
        checkVideos();
        checkLeaderboards();
        checkOffers();
        checkAds();
        checkSettingsFiles();
    }

    private static void fresh() {
        HostSandbox.fresh();
        frame = 0;
    }

    /** Frames as the desktop host runs them: the clock's jumps, the answers, a frame of game time. */
    private static void hostFrames(int count) {
        for (int i = 0; i < count; i++) {
            HostClock.startFrame(frame++);
            AnswerQueue.runFrame();
            HostClock.advance(1.0 / 30);
        }
    }

    private static List<Object> answer(String method) {
        List<HostCallLog.Call> answers = answers(method);
        return answers.isEmpty() ? List.of() : answers.get(answers.size() - 1).arguments();
    }

    private static List<HostCallLog.Call> answers(String method) {
        return HostCallLog.calls(method).stream().filter(c -> c.kind() == HostCallLog.Kind.ANSWER).toList();
    }

    private static boolean same(String what, Object actual, Object expected) {
        if (expected.equals(actual)) {
            return true;
        }
        System.out.println("  " + what + ": got " + actual + ", expected " + expected);
        return false;
    }

    private static void checkClock() {
        check("the server clock starts at its instant in its zone and advances with game time", () -> {
            fresh();
            HostClock.setZone(SHANGHAI);
            HostClock.setServerStart(HostClock.instant("--server-time", "2026-03-08 12:00:00"));
            hostFrames(45);
            Quovarent.queryTime("k", -10000, false);
            hostFrames(2);
            List<Object> time = answer("queryTimeCallBack");
            long expected = Instant.parse("2026-03-08T04:00:01Z").getEpochSecond();
            return same("answer", time, List.of("2026-03-08 12:00:01", -10000, "", Long.toString(expected)))
                    && same("text time", Quovarent.getStringTime("2026-03-08 12:00:00"), expected - 1);
        });
        check("clock jumps at their frames change the day and the week of the answers", () -> {
            fresh();
            HostClock.setZone(SHANGHAI);
            HostClock.setServerStart(HostClock.instant("--server-time", "2026-03-08 23:00:00"));
            HostClock.addJump(1, HostClock.amount("1d"));
            HostClock.addJump(4, HostClock.amount("1w"));
            Quovarent.logEvent("gameTowerNum", "2");
            List<String> days = new ArrayList<>();
            List<Integer> weeks = new ArrayList<>();
            List<Object> windows = new ArrayList<>();
            for (int step = 0; step < 3; step++) {
                Quovarent.queryTime("k", -1000, false);
                Quovarent.isBetweenTimes("2026-03-09", "2026-03-10 23:59:59", -600, false);
                Quovarent.qureyEvent("gameTowerNum");
                hostFrames(3);
                List<Object> time = answer("queryTimeCallBack");
                days.add(((String) time.get(0)).substring(0, 10));
                long now = Long.parseLong((String) time.get(3));
                weeks.add(Instant.ofEpochSecond(now).atZone(SHANGHAI).get(IsoFields.WEEK_OF_WEEK_BASED_YEAR));
                windows.add(answer("isBetweenTimesCallBack").get(0));
            }
            String[] record = ((String) answer("qureyEventToCpp").get(0)).split(";", -1);
            long storedDay = Long.parseLong(record[0]) / 86400;
            long nowDay = Long.parseLong(record[1]) / 86400;
            return same("days", days, List.of("2026-03-08", "2026-03-09", "2026-03-16"))
                    && same("weeks", weeks, List.of(10, 11, 12)) && same("windows", windows, List.of(0, 1, 0))
                    && same("event days apart", nowDay - storedDay, 8L) && same("event count", record[5], "2");
        });
        check("the device clock stamps the event store apart from the server clock", () -> {
            fresh();
            HostClock.setServerStart(1_000_000);
            HostClock.setDeviceStart(2_000_000);
            Quovarent.logEvent("gamePlayNum", "1");
            hostFrames(60);
            Quovarent.qureyEvent("gamePlayNum");
            Quovarent.queryTime("k", 5, false);
            hostFrames(2);
            return same("record", answer("qureyEventToCpp").get(0), "2000000;2000002;;;gamePlayNum;1")
                    && same("server", answer("queryTimeCallBack").get(3), "1000002");
        });
        check("clock options refuse what they cannot read", () -> {
            for (String bad : new String[] {"1.5d", "d", "1y", "--1"}) {
                try {
                    HostClock.amount(bad);
                    return false;
                } catch (IllegalArgumentException expected) {
                    // refused
                }
            }
            try {
                HostClock.instant("--server-time", "tomorrow");
                return false;
            } catch (IllegalArgumentException expected) {
                return HostClock.amount("-2h") == -7200 && HostClock.amount("90") == 90;
            }
        });
    }

    private static void checkIdentity() {
        check("a given user logs in under its name and has a device of its own", () -> {
            fresh();
            String sandboxDevice = SystemUtil.getDeviceId();
            Sandbox.setUser("Ayla \"2\"");
            Quovarent.startLogin(true);
            hostFrames(20);
            return same("login", answer("loginSucc").get(1),
                    "{\"token\":\"sandbox-token-Ayla \\\"2\\\"\",\"unid\":\"Ayla \\\"2\\\"\",\"nick_name\":\"Ayla \\\"2\\\"\"}")
                    && !SystemUtil.getDeviceId().equals(sandboxDevice) && SystemUtil.getUserId().equals("Ayla \"2\"");
        });
    }

    private static void checkPurchases() {
        check("purchase rules per product: failure, payment types 0, 1 and 20, the delay", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(3);
            Purchases.parseOption("gem_fail:fail");
            Purchases.parseOption("gem_store:type=1");
            Purchases.parseOption("gem_gift:type=20,delay=1");
            Purchases.parseOption("*:type=0");
            Object[][] table = {
                // product, frames until the answer, ok, type, completions
                {"gem_fail", 3, false, 0, 0},
                {"gem_store", 3, true, 1, 1},
                {"gem_gift", 1, true, 20, 1},
                {"gem_other", 3, true, 0, 1},
            };
            boolean ok = true;
            for (Object[] row : table) {
                HostCallLog.clear();
                String product = (String) row[0];
                Quovarent.gotoPay(product, "2_60", 6);
                hostFrames((Integer) row[1]);
                boolean early = answers("payCallBack").isEmpty();
                hostFrames(1);
                ok &= same(product + " early", early, true);
                ok &= same(product, answer("payCallBack"), List.of(row[2], product, "2_60", 6, row[3]));
                ok &= same(product + " completions", answers("buyComplete").size(), row[4]);
            }
            Sandbox.setFailPurchases(true);
            return ok && same("all told to fail", Purchases.rule("gem_store").fail(), true);
        });
        check("a replayed purchase answer arrives twice, a delay apart", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(2);
            Purchases.parseOption("gem_pack_1:replay,type=20");
            Quovarent.gotoPay("gem_pack_1", "2_60", 6);
            hostFrames(3);
            int first = answers("payCallBack").size();
            hostFrames(2);
            List<HostCallLog.Call> paid = answers("payCallBack");
            return same("after the delay", first, 1) && same("answers", paid.size(), 2)
                    && same("the same answer", paid.get(1).arguments(), paid.get(0).arguments())
                    && same("completions", answers("buyComplete").size(), 2);
        });
        check("purchase settings that do not parse are refused", () -> {
            for (String bad : new String[] {"gem:type=5", "gem:colour", "gem:fail=maybe", "gem:delay=-1", ":fail", "gem"}) {
                try {
                    Purchases.parseOption(bad);
                    return false;
                } catch (IllegalArgumentException expected) {
                    System.out.println("  refused: " + expected.getMessage());
                }
            }
            return true;
        });
    }

    private static void checkVideos() {
        check("rewarded videos fail, are cancelled or pay, in the order given, the last repeating", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(2);
            Sandbox.setVideoOutcomes("fail,cancel,ok");
            List<String> seen = new ArrayList<>();
            for (int i = 0; i < 4; i++) {
                HostCallLog.clear();
                Quovarent.startAdBuy();
                hostFrames(6);
                seen.add(answer("adPayStatus").get(0) + "/" + answers("payCallBack").size());
            }
            return same("outcomes", seen, List.of("false/0", "true/0", "true/1", "true/1"))
                    && same("reward", answer("payCallBack"), List.of(true, "", "", 0, 100000));
        });
    }

    private static void checkLeaderboards() throws Exception {
        Path dir = Files.createTempDirectory("leaderboards");
        Path seed = dir.resolve("seed.txt");
        Files.writeString(seed, String.join("\n",
                "RVQ_SCROE_new = Bo, 中国, 8388613, friend",
                "RVQ_SCROE_new = Cy, Japan, 4194400",
                "RVQ_SCROE_new = Di, 中国, 0",
                "RVQ_ATTACK = Ed, Japan, 900"), StandardCharsets.UTF_8);
        check("leaderboard values survive a restart of the host, the best one kept", () -> {
            fresh();
            Sandbox.setWritableDirectory(dir);
            Quovarent.putLBoard("RVQ_SCROE_new", 4194500);
            Quovarent.putLBoard("RVQ_SCROE_new", 4194305);
            Quovarent.putLBoard("../escape", 5);
            fresh();
            Sandbox.setWritableDirectory(dir);
            return same("own row", Leaderboards.answer("RVQ_SCROE_new", 1)[0],
                    "{\"NumId\":\"1\",\"Location\":\"\",\"Name\":\"Sandbox\",\"Score\":\"4194500\"}")
                    && same("files", Arrays.stream(dir.toFile().list()).sorted().toList(),
                    List.of("host-leaderboards.properties", "seed.txt"));
        });
        check("leaderboard answers: own row and top rows per list class, period before class", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(1);
            Sandbox.setUser("Ayla");
            Sandbox.setCountry("中国");
            Leaderboards.loadSeed(seed);
            Sandbox.setWritableDirectory(dir);
            Quovarent.queryForLBoard("RVQ_SCROE_new", 2, 3, 0);
            Quovarent.queryForLBoard("RVQ_SCROE_new", 3, 2, 1);
            Quovarent.queryForLBoard("RVQ_ATTACK", 1, 3, 0);
            hostFrames(2);
            String ayla = "{\"NumId\":\"%d\",\"Location\":\"中国\",\"Name\":\"Ayla\",\"Score\":\"4194500\"}";
            String bo = "{\"NumId\":\"1\",\"Location\":\"中国\",\"Name\":\"Bo\",\"Score\":\"8388613\"}";
            String di = "{\"NumId\":\"3\",\"Location\":\"中国\",\"Name\":\"Di\",\"Score\":\"0\"}";
            List<HostCallLog.Call> endMode = answers("getRankingEndModeDataSucc");
            return same("country", endMode.get(0).arguments(), List.of("RVQ_SCROE_new", 3, 2, String.format(ayla, 2),
                    "[" + bo + "," + String.format(ayla, 2) + "," + di + "]"))
                    && same("friends", endMode.get(1).arguments(), List.of("RVQ_SCROE_new", 2, 3, String.format(ayla, 2),
                    "[" + bo + "," + String.format(ayla, 2) + "]"))
                    && same("combat power", answer("getRankingDataSucc"), List.of("RVQ_ATTACK", 3, 1, "{}",
                    "[{\"NumId\":\"1\",\"Location\":\"Japan\",\"Name\":\"Ed\",\"Score\":\"900\"}]"));
        });
        check("offline, leaderboards answer nothing", () -> {
            fresh();
            Sandbox.setNetwork(false);
            Quovarent.queryForLBoard("RVQ_ATTACK", 1, 3, 0);
            hostFrames(30);
            return AnswerQueue.size() == 0 && answers("getRankingDataSucc").isEmpty();
        });
    }

    private static void checkOffers() throws Exception {
        Path file = Files.createTempFile("offers", ".txt");
        Files.writeString(file, String.join("\n",
                "# two apps",
                "app.one.icon = http://127.0.0.1/i1.png",
                "app.one.banner = http://127.0.0.1/b1.png",
                "app.one.reward = 1,100;2001,2",
                "app.two.reward = 4,5",
                "app.two.done = true",
                "app.two.click = fail"), StandardCharsets.UTF_8);
        check("app-install offers: a listed offer clicked becomes done, claimed once, then leaves the list", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(1);
            boolean hidden = !Quovarent.canShowFreeReward();
            AppOffers.load(file);
            Quovarent.queryFreeRewardObjs();
            Quovarent.doFreeRewardGet("app.one");
            Quovarent.doFreeRewardClick("app.two");
            Quovarent.doFreeRewardClick("app.one");
            Quovarent.doFreeRewardGet("app.one");
            Quovarent.doFreeRewardGet("app.one");
            Quovarent.queryFreeRewardObjs();
            hostFrames(2);
            List<HostCallLog.Call> lists = answers("queryFreeRewardObjsData");
            List<HostCallLog.Call> claims = answers("doFreeRewardGetData");
            List<HostCallLog.Call> clicks = answers("FreeRewardClickCallBack");
            String two = "{\"reward_app_id\":\"app.two\",\"icon\":\"\",\"banner\":\"\",\"reward_data\":\"4,5\",\"done_ack\":true}";
            return hidden && Quovarent.canShowFreeReward()
                    && same("first list", lists.get(0).arguments().get(0), "{\"code\":1000,\"data\":[{\"reward_app_id\":"
                    + "\"app.one\",\"icon\":\"http://127.0.0.1/i1.png\",\"banner\":\"http://127.0.0.1/b1.png\","
                    + "\"reward_data\":\"1,100;2001,2\",\"done_ack\":false}," + two + "]}")
                    && same("clicks", clicks.stream().map(c -> c.arguments().get(0)).toList(), List.of(false, true))
                    && same("claims", claims.stream().map(c -> c.arguments().get(0)).toList(), List.of(
                    "{\"code\":1001,\"data\":{}}", "{\"code\":1000,\"data\":{\"reward_data\":\"1,100;2001,2\"}}",
                    "{\"code\":1001,\"data\":{}}"))
                    && same("second list", lists.get(1).arguments().get(0), "{\"code\":1000,\"data\":[" + two + "]}");
        });
    }

    private static void checkAds() {
        check("SDK stand-in: a format loads after the delay, shows, closes; the wall then rewards", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(2);
            LumraAds.setUserMark("player-7");
            LumraWallAd.setAdMark("WallAdTest");
            boolean before = LumraWallAd.isLoaded();
            LumraWallAd.initLumraWallAd("1234567890123456");
            hostFrames(3);
            boolean loaded = LumraWallAd.isLoaded();
            LumraWallAd.show();
            hostFrames(6);
            List<String> events = new ArrayList<>();
            for (HostCallLog.Call call : HostCallLog.calls()) {
                if (call.kind() == HostCallLog.Kind.ANSWER) {
                    events.add(call.method() + call.arguments());
                }
            }
            return !before && loaded && same("events", events, List.of("WallLoaded[WallAdTest]", "WallShowed[WallAdTest]",
                    "WallClosed[WallAdTest]", "getLumraReward[player-7, 10, , sandbox-reward-1]", "WallLoaded[WallAdTest]"));
        });
        check("SDK stand-in: a failing format reports errors and a failing reward never comes", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(1);
            Sandbox.setFailingAds("banner,reward");
            LumraBannerAd.initLumraBannerAd("1");
            LumraWallAd.initLumraWallAd("2");
            hostFrames(2);
            LumraBannerAd.show();
            LumraWallAd.show();
            hostFrames(3);
            return same("banner", HostCallLog.calls("BannerError").stream().map(c -> c.arguments().toString()).toList(),
                    List.of("[, no fill, 3]", "[, not loaded, 1]")) && !LumraBannerAd.isLoaded()
                    && same("wall closed", HostCallLog.count("WallClosed"), 1)
                    && same("rewards", HostCallLog.count("getLumraReward"), 0);
        });
        check("answers are delivered on the engine's thread only", () -> {
            fresh();
            Quovarent.isAdBuyEnable();
            Thread other = new Thread(() -> {
                try {
                    AnswerQueue.runFrame();
                } catch (IllegalStateException refused) {
                    System.out.println("  refused: " + refused.getMessage());
                }
            }, "other");
            AnswerQueue.runFrame();
            other.start();
            other.join();
            hostFrames(1);
            return same("threads", answers("isAdBuyEnableCallback").stream().map(HostCallLog.Call::thread).toList(),
                    List.of("main"));
        });
    }

    private static void checkSettingsFiles() {
        check("settings files that do not parse are refused with their line", () -> {
            Object[][] table = {
                {"gem.type = 1\ngem.type = 5\n", (Loader) Purchases::load, 2},
                {"# rules\n\ngem.fail\n", (Loader) Purchases::load, 3},
                {"app.reward = 1;2\n", (Loader) AppOffers::load, 1},
                {"show = true\nshine = true\n", (Loader) AppOffers::load, 2},
                {"RVQ_ATTACK = Bo, 中国, many\n", (Loader) Leaderboards::loadSeed, 1},
                {"Log = 0,0,0,1,1;\n= nothing\n", (Loader) Sandbox::loadRemoteSettings, 2},
                {"no separator here\n", (Loader) Sandbox::loadGiftCodes, 1},
            };
            boolean ok = true;
            for (Object[] row : table) {
                fresh();
                Path file = Files.createTempFile("settings", ".txt");
                Files.writeString(file, (String) row[0], StandardCharsets.UTF_8);
                try {
                    ((Loader) row[1]).load(file);
                    ok = false;
                    System.out.println("  not refused: " + row[0]);
                } catch (IllegalArgumentException refused) {
                    System.out.println("  refused: " + refused.getMessage());
                    ok &= refused.getMessage().startsWith(file + ":" + row[2] + ": ");
                }
            }
            return ok;
        });
    }

    private interface Loader {
        void load(Path file) throws Exception;
    }
}
