import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.Quovarent.Quovarent;
import com.hollimar.engine.GameRenderer;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** The library against a host activity that lacks nearly every method. */
public final class HostMissing {
    private static final String LINE = "jni:此函数不存在";

    private static int lines(String console) {
        return console.split(LINE, -1).length - 1;
    }

    private static String captured(Path file, Runnable work) throws Exception {
        HostProbe.captureConsole(file.toString());
        try {
            work.run();
        } finally {
            HostProbe.releaseConsole();
        }
        return new String(Files.readAllBytes(file), StandardCharsets.UTF_8);
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");
        Path writable = Files.createTempDirectory("host-missing");
        GameRenderer.nativeSetPaths(writable.toString(), writable.toString());
        HostProbe.install();
        Path console = writable.resolve("console.txt");

        String[] answer = new String[1];
        String quiet = captured(console, () -> answer[0] = HostProbe.questions());
        // isNetConnect false, the four availability questions true, getStringTime 0, getOnlineConfig "".
        check("missing questions give their defaults", "0,1,1,1,1,0,[]".equals(answer[0]), answer[0]);
        check("isNetConnect and getStringTime stay quiet, the other five write the line", lines(quiet) == 5,
                lines(quiet) + " lines");

        String requests = captured(console, () -> HostProbe.callRequests("文字"));
        // 37 requests of which pushEvent (twice, with the login's report) exists, and the logger's
        // first line reads its remote setting "Log".
        check("each missing request is skipped with the console line", lines(requests) == 36,
                lines(requests) + " lines");
        check("a method the host has is still called", Quovarent.pushed == 2, Quovarent.pushed + " pushes");

        Files.write(writable.resolve("Lottery"), "cached".getBytes(StandardCharsets.UTF_8));
        String cached = new String(HostProbe.onlineConfig("Lottery", "", true), StandardCharsets.UTF_8);
        check("a cached setting survives a host without getOnlineConfig", "cached".equals(cached), cached);

        finish();
    }
}
