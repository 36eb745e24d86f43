import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.hollimar.engine.GameRenderer;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.concurrent.atomic.AtomicReference;

/** The JNI boundary in a real JVM: load hook, glue entry points, the JNI helper, threads. */
public final class JniBoundary {
    private static final String HOST = "com/hollimar/Quovarent/Quovarent";
    private static final String CALLBACKS = "Callbacks";
    /** Chinese, a character outside the basic plane (4 bytes in UTF-8) and a NUL. */
    private static final String TEXT = "你好，世界 \uD83D\uDE00 a\u0000b";

    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");

        check("the load hook kept the VM", JniProbe::vmKept);
        checkGlue();
        checkTexts();
        checkMissingMethods();
        checkThreads();

        finish();
    }

    private static void checkGlue() throws Exception {
        Path writable = Files.createTempDirectory("jni-boundary");
        check("paths reach the file utilities", () -> {
            GameRenderer.nativeSetPaths(writable.toString(), writable.toString());
            return JniProbe.writablePath().equals(writable + "/");
        });
        check("initialise runs the application with the frame size", () -> {
            GameRenderer.nativeInit(1280, 720);
            float[] sizes = JniProbe.frameAndWinSize();
            // The 960x640 stage widened to the frame's aspect ratio.
            return JniProbe.hasRunningScene() && sizes[0] == 1280 && sizes[1] == 720
                    && Math.abs(sizes[2] - 1280f * 640 / 720) < 0.01 && sizes[3] == 640;
        });
        check("each render is one frame", () -> {
            int before = JniProbe.totalFrames();
            for (int i = 0; i < 3; i++) {
                GameRenderer.nativeRender(1.0f / 30);
            }
            return JniProbe.totalFrames() == before + 3;
        });
        check("touches arrive with ids in world coordinates", () -> {
            JniProbe.watchTouches();
            GameRenderer.nativeTouchesBegin(1, 640, 360);
            GameRenderer.nativeTouchesBegin(2, 100, 720);
            GameRenderer.nativeTouchesMove(new int[] {1, 2}, new float[] {730, 100}, new float[] {360, 0});
            GameRenderer.nativeTouchesEnd(1, 730, 360);
            GameRenderer.nativeTouchesCancel(new int[] {2}, new float[] {100}, new float[] {0});
            String log = JniProbe.touchLog();
            System.out.println("  touches: " + log);
            return log.equals("began 1 568.889,320;began 2 88.8889,0;moved 1 648.889,320;moved 2 88.8889,640;"
                    + "ended 1 648.889,320;cancelled 2 88.8889,640;");
        });
    }

    private static void checkTexts() {
        check("a static method called back with a text gets it and answers one", () -> {
            String answer = JniProbe.callStaticText(CALLBACKS, "echo", TEXT);
            return TEXT.equals(Callbacks.lastArgument) && ("echo:" + TEXT).equals(answer)
                    && "main".equals(Callbacks.lastThread);
        });
        check("texts reach C++ as standard UTF-8, 4-byte characters and NUL included", () ->
                Arrays.equals(JniProbe.utf8Of(TEXT), TEXT.getBytes(StandardCharsets.UTF_8)));
        check("standard UTF-8 from C++ becomes the same Java string", () ->
                TEXT.equals(JniProbe.fromUtf8(TEXT.getBytes(StandardCharsets.UTF_8))));
        check("an exception thrown by the called method is cleared", () ->
                "".equals(JniProbe.callStaticText(CALLBACKS, "fail", "x")));
    }

    private static void checkMissingMethods() {
        check("a method the reduced host class lacks is missing, nothing pending", () ->
                !JniProbe.hasStaticMethod(HOST, "isNetConnect", "()Z"));
        check("a method it keeps is found", () ->
                JniProbe.hasStaticMethod(HOST, "getOnlineConfig",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"));
        check("a wrong signature is missing", () ->
                !JniProbe.hasStaticMethod(HOST, "getOnlineConfig", "(Ljava/lang/String;)Ljava/lang/String;"));
        check("a missing class is missing", () ->
                !JniProbe.hasStaticMethod("com/hollimar/NoSuchClass", "any", "()V"));
        check("a call to a missing method is skipped", () ->
                JniProbe.callStaticText(HOST, "getDeviceName", "x") == null);
    }

    private static void checkThreads() {
        check("a call from a second Java thread runs on that thread", () -> {
            AtomicReference<String> answer = new AtomicReference<>();
            Thread second = new Thread(() -> answer.set(JniProbe.callStaticText(CALLBACKS, "echo", "第二")),
                    "second-java-thread");
            second.start();
            second.join();
            return "echo:第二".equals(answer.get()) && "second-java-thread".equals(Callbacks.lastThread);
        });
        check("a native thread is attached for the call, again after it ended", () -> {
            boolean ok = true;
            for (int i = 0; i < 2; i++) {
                Callbacks.lastThread = null;
                String answer = JniProbe.callFromNativeThread(CALLBACKS, "echo", TEXT);
                ok &= ("echo:" + TEXT).equals(answer) && Callbacks.lastThread != null
                        && !"main".equals(Callbacks.lastThread);
            }
            return ok;
        });
    }
}
