import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.Quovarent.VideoHelper;
import com.hollimar.desktop.AnswerQueue;
import com.hollimar.desktop.HostCallLog;
import com.hollimar.desktop.HostClock;
import com.hollimar.desktop.Sandbox;
import com.oskra.util.SystemUtil;

import java.util.List;

/**
 * The host's sandbox answers and its record of requests, without the library: every answer
 * is posted for the engine's thread and, with no library loaded, recorded as not delivered.
 */
public final class HostSandbox {
    static void fresh() {
        HostCallLog.clear();
        AnswerQueue.clear();
        Sandbox.reset();
    }

    static void frames(int count) {
        for (int i = 0; i < count; i++) {
            AnswerQueue.runFrame();
        }
    }

    static HostCallLog.Call only(String method, HostCallLog.Kind kind) {
        List<HostCallLog.Call> calls = HostCallLog.calls(method).stream().filter(c -> c.kind() == kind).toList();
        return calls.size() == 1 ? calls.get(0) : null;
    }

    public static void main(String[] args) throws Exception {
        check("a request is recorded with its arguments and thread", () -> {
            fresh();
            Quovarent.putLBoard("RVQ_SCROE_new", 4194305);
            HostCallLog.Call call = only("putLBoard", HostCallLog.Kind.REQUEST);
            return call != null && call.arguments().equals(List.of("RVQ_SCROE_new", 4194305))
                    && call.className().equals("com/hollimar/Quovarent/Quovarent") && call.thread().equals("main");
        });
        check("a purchase is answered after the delay, once, as paid", () -> {
            fresh();
            Sandbox.setAnswerDelayFrames(3);
            Quovarent.gotoPay("gem_pack_1", "2_60", 6);
            frames(3);
            boolean early = HostCallLog.calls("payCallBack").isEmpty();
            frames(5);
            HostCallLog.Call answer = only("payCallBack", HostCallLog.Kind.ANSWER);
            return early && answer != null && !answer.delivered()
                    && answer.arguments().equals(List.of(true, "gem_pack_1", "2_60", 6, 1))
                    && HostCallLog.count("buyComplete") == 1 && AnswerQueue.size() == 0;
        });
        check("a purchase told to fail answers failure and no completion", () -> {
            fresh();
            Sandbox.setFailPurchases(true);
            Quovarent.gotoPay("gem_pack_1", "2_60", 6);
            frames(20);
            HostCallLog.Call answer = only("payCallBack", HostCallLog.Kind.ANSWER);
            return answer != null && answer.arguments().get(0).equals(false) && HostCallLog.count("buyComplete") == 0;
        });
        check("remote settings come from the table, else the caller's default", () -> {
            fresh();
            Sandbox.setRemoteSetting("bannerbegin", "20");
            return Quovarent.getOnlineConfig("bannerbegin", "15").equals("20")
                    && Quovarent.getOnlineConfig("Log", "0,0,0,1,1;").equals("0,0,0,1,1;");
        });
        check("server time comes from the system clock in the host's format", () -> {
            fresh();
            long before = System.currentTimeMillis() / 1000;
            Quovarent.queryTime("key", -1000, true);
            frames(2);
            HostCallLog.Call answer = only("queryTimeCallBack", HostCallLog.Kind.ANSWER);
            String timeText = (String) answer.arguments().get(0);
            long seconds = Long.parseLong((String) answer.arguments().get(3));
            return answer.arguments().get(1).equals(-1000) && seconds >= before && seconds <= before + 5
                    && timeText.matches("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}")
                    && HostClock.parse(timeText) == seconds;
        });
        check("offline, the time answer is empty and time windows are unknown", () -> {
            fresh();
            Sandbox.setNetwork(false);
            Quovarent.queryTime("key", 5, false);
            Quovarent.isBetweenTimes("2000-01-01 00:00:00", "2999-01-01", -600, true);
            frames(2);
            return only("queryTimeCallBack", HostCallLog.Kind.ANSWER).arguments().equals(List.of("", 5, "", ""))
                    && only("isBetweenTimesCallBack", HostCallLog.Kind.ANSWER).arguments().equals(List.of(-1, -600))
                    && !Quovarent.isNetConnect();
        });
        check("time windows: inside 1, outside 0, unreadable -1", () -> {
            fresh();
            Quovarent.isBetweenTimes("2000-01-01 00:00:00", "2999-01-01", 1, true);
            Quovarent.isBetweenTimes("2000-01-01", "2000-01-02", 2, true);
            Quovarent.isBetweenTimes("soon", "2999-01-01", 3, true);
            frames(2);
            List<HostCallLog.Call> answers = HostCallLog.calls("isBetweenTimesCallBack");
            return answers.size() == 3 && answers.get(0).arguments().get(0).equals(1)
                    && answers.get(1).arguments().get(0).equals(0) && answers.get(2).arguments().get(0).equals(-1);
        });
        check("gift codes from the local table", () -> {
            fresh();
            Quovarent.useCdkey("NOPE");
            frames(20);
            HostCallLog.Call answer = only("ckdCallBack", HostCallLog.Kind.ANSWER);
            return answer.arguments().equals(List.of(false, "", "Trade Failed"));
        });
        check("a started video reports playing, then completed", () -> {
            fresh();
            VideoHelper.setVideoUrl(0, 0, "/pkg/video/morkel.mp4");
            VideoHelper.startVideo(0);
            frames(20);
            List<HostCallLog.Call> events = HostCallLog.calls("nativeExecuteVideoCallback");
            return events.size() == 2 && events.get(0).arguments().equals(List.of(0, 0))
                    && events.get(1).arguments().equals(List.of(0, 3)) && HostCallLog.count("setVideoUrl") == 1;
        });
        check("the utility class answers device texts and records them", () -> {
            fresh();
            return SystemUtil.getPackageName().equals("com.hollimar.Quovarent") && !SystemUtil.getDeviceId().isEmpty()
                    && SystemUtil.getDeviceId().equals(SystemUtil.getDeviceId()) && HostCallLog.count("getDeviceId") == 3;
        });
        check("requests from several threads are all recorded", () -> {
            fresh();
            Thread[] threads = new Thread[4];
            for (int t = 0; t < threads.length; t++) {
                threads[t] = new Thread(() -> {
                    for (int i = 0; i < 500; i++) {
                        Quovarent.pushEvent("e", "v");
                    }
                });
                threads[t].start();
            }
            for (Thread thread : threads) {
                thread.join();
            }
            return HostCallLog.count("pushEvent") == 2000;
        });
        SandboxRules.checkAll();
        check("clearing empties the record", () -> {
            Quovarent.queryPayData();
            HostCallLog.clear();
            return HostCallLog.calls().isEmpty();
        });

        finish();
    }
}
