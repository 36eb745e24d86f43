package com.hollimar.desktop;

import com.hollimar.engine.GameRenderer;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;

/** The options of one run of the desktop host; parsing also sets up the sandbox. */
final class HostOptions {
    static final String USAGE = String.join("\n",
            "usage: DesktopMain [options]",
            "  --package DIR            package root (default build/package)",
            "  --writable DIR           writable directory (default out/writable)",
            "  --seconds N              game time to run; 0 runs until stopped (default 0)",
            "  --size WxH               surface size in pixels (default 960x640)",
            "  --realtime               pace frames by the wall clock and pass the measured time",
            "  --window                 show the frames in a window at 30 a second, real time",
            "  --screenshot FILE        save the last frame as PNG",
            "  --screenshot-at S:FILE   save the frame at S seconds of game time as PNG (repeatable)",
            "  --screenshot-on KIND[+S]:FILE  save the frame S seconds (default 0) after a node of the",
            "                           class or name KIND first shows (repeatable; waits past --seconds)",
            "  --call-log FILE          write every host request and answer to FILE at the end",
            "  --tap FRAME:X,Y          a tap before FRAME, in design points (X,Ypx: pixels; repeatable)",
            "  --drag FRAME:X1,Y1:X2,Y2:FRAMES  a drag from FRAME over FRAMES frames (repeatable)",
            "  --back FRAME             the back key before FRAME (repeatable)",
            "  --type FRAME:TEXT        before FRAME, type TEXT and press return (repeatable)",
            "  --input FILE             a script of such input, one \"WORD VALUE\" per line",
            "  --server-time TIME       the server clock's start (\"yyyy-MM-dd HH:mm:ss\" or seconds)",
            "  --device-time TIME       the device clock's start (default: the server clock's)",
            "  --time-zone ZONE         the clocks' time zone (default: the system's)",
            "  --clock-jump FRAME:AMOUNT  both clocks jump before FRAME (AMOUNT: N[s|m|h|d|w]; repeatable)",
            "  --offline                no network: no server time, no time windows, no leaderboards",
            "  --user NAME              log in as NAME (default: the sandbox user)",
            "  --country NAME           the player's country on the leaderboards",
            "  --remote-settings FILE   settings served as remote settings",
            "  --gift-codes FILE        settings: gift code = reward text",
            "  --cloud DIR              folder of the cloud save",
            "  --fail-purchases         every purchase fails",
            "  --purchase PRODUCT:SETTING[=VALUE],...  fail, type=0|1|20, delay=FRAMES, replay",
            "  --purchases FILE         settings: PRODUCT.SETTING = VALUE",
            "  --videos OUTCOMES        rewarded videos in turn: ok, fail, cancel (the last repeats)",
            "  --leaderboard-seed FILE  other players' scores: BOARD = NAME, LOCATION, SCORE[, friend]",
            "  --offers FILE            app-install offers (show, code, APP.icon|banner|reward|done|click)",
            "  --ad-fail FORMATS        SDK formats that fail: banner, interstitial, wall, reward",
            "  --ad-reward MARK:AMOUNT  the SDK's reward event after an offer wall",
            "  --link-host FILE         the co-op host device: listen on loopback, the port written to FILE",
            "  --link-join FILE         the co-op client device: join the host whose port FILE holds",
            "  --language TAG           device language (for example zh-CN)",
            "  --library NAME|FILE      the library to load (default quovarent)");

    String library = "quovarent";
    Path packageRoot = Path.of("build/package");
    Path writable = Path.of("out/writable");
    double seconds = 0;
    int width = 960;
    int height = 640;
    boolean realtime;
    boolean window;
    Path screenshot;
    /** Frame number -> the files saved right after that frame. */
    final Map<Long, List<Path>> timedShots = new TreeMap<>();
    /** The pictures taken once a kind of node shows, in the order given. */
    final List<ScreenShot> screenShots = new ArrayList<>();
    boolean shotFailed;
    Path callLog;
    final InputScript input = new InputScript();

    Surface surface() {
        return new Surface(width, height);
    }

    /** Resets the sandbox, then applies the options to it. */
    static HostOptions parse(String[] args) throws IOException {
        Sandbox.reset();
        CoopLink.reset();
        HostOptions options = new HostOptions();
        for (int i = 0; i < args.length; i++) {
            String option = args[i];
            switch (option) {
                case "--realtime" -> options.realtime = true;
                case "--window" -> options.window = true;
                case "--fail-purchases" -> Sandbox.setFailPurchases(true);
                case "--offline" -> Sandbox.setNetwork(false);
                default -> {
                    if (i + 1 >= args.length) {
                        throw new IllegalArgumentException("unknown option or missing value: " + option);
                    }
                    options.value(option, args[++i]);
                }
            }
        }
        return options;
    }

    private void value(String option, String value) throws IOException {
        switch (option) {
            case "--package" -> packageRoot = Path.of(value);
            case "--writable" -> writable = Path.of(value);
            case "--seconds" -> seconds = number(option, value);
            case "--size" -> size(value);
            case "--screenshot" -> screenshot = Path.of(value);
            case "--screenshot-at" -> timedShot(value);
            case "--screenshot-on" -> screenShots.add(ScreenShot.parse(value));
            case "--call-log" -> callLog = Path.of(value);
            case "--tap", "--drag", "--back", "--type", "--clock-jump" -> input.add(option.substring(2), value);
            case "--input" -> input.load(Path.of(value));
            case "--server-time" -> HostClock.setServerStart(HostClock.instant(option, value));
            case "--device-time" -> HostClock.setDeviceStart(HostClock.instant(option, value));
            case "--time-zone" -> HostClock.setZone(HostClock.zone(value));
            case "--user" -> Sandbox.setUser(value);
            case "--country" -> Sandbox.setCountry(value);
            case "--remote-settings" -> Sandbox.loadRemoteSettings(Path.of(value));
            case "--gift-codes" -> Sandbox.loadGiftCodes(Path.of(value));
            case "--cloud" -> Sandbox.setCloudDirectory(Path.of(value).toAbsolutePath());
            case "--purchase" -> Purchases.parseOption(value);
            case "--purchases" -> Purchases.load(Path.of(value));
            case "--videos" -> Sandbox.setVideoOutcomes(value);
            case "--leaderboard-seed" -> Leaderboards.loadSeed(Path.of(value));
            case "--offers" -> AppOffers.load(Path.of(value));
            case "--ad-fail" -> Sandbox.setFailingAds(value);
            case "--ad-reward" -> Sandbox.setAdReward(value);
            case "--link-host" -> CoopLink.listen(Path.of(value));
            case "--link-join" -> CoopLink.join(Path.of(value));
            case "--language" -> System.setProperty(GameRenderer.LANGUAGE_PROPERTY, value);
            case "--library" -> library = value;
            default -> throw new IllegalArgumentException("unknown option: " + option);
        }
    }

    private void timedShot(String value) {
        int colon = value.indexOf(':');
        if (colon <= 0 || colon == value.length() - 1) {
            throw new IllegalArgumentException("--screenshot-at wants SECONDS:FILE, not " + value);
        }
        long frame = Math.max(1, Math.round(number("--screenshot-at", value.substring(0, colon))
                * DesktopMain.FRAMES_PER_SECOND));
        timedShots.computeIfAbsent(frame, f -> new ArrayList<>()).add(Path.of(value.substring(colon + 1)));
    }

    private static double number(String option, String value) {
        try {
            double number = Double.parseDouble(value);
            if (number < 0 || Double.isNaN(number) || Double.isInfinite(number)) {
                throw new NumberFormatException();
            }
            return number;
        } catch (NumberFormatException bad) {
            throw new IllegalArgumentException(option + " needs a number of at least 0, not " + value);
        }
    }

    private void size(String value) {
        String[] parts = value.toLowerCase(Locale.ROOT).split("x");
        int w = parts.length == 2 ? Sandbox.wholeNumber(parts[0]) : -1;
        int h = parts.length == 2 ? Sandbox.wholeNumber(parts[1]) : -1;
        if (w <= 0 || h <= 0) {
            throw new IllegalArgumentException("--size needs WIDTHxHEIGHT, not " + value);
        }
        width = w;
        height = h;
    }
}
