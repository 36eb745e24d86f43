import jvmsupport.GameFrames;
import jvmsupport.JvmCheck;
import jvmsupport.Screens;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The stages of a player's road, run in order, quietly: each stage prints one line, its steps
 * passed, the frame count and the currencies. Each step of a stage is one check; the first that
 * fails ends the road (later stages stand on it) with its details, a line naming the stage, the
 * step, the last screen open and the last input sent, and the end of the game's log. The game's
 * log (standard error: the game's, the engine's and the desktop host's lines, also of the programs
 * the road starts) goes to a file of its own. The
 * stages run in order up to the last one chosen by its number (all when none is chosen).
 */
final class Road {
    private static final int LOG_END = 40;

    /** A step: true when it reached what it checks. */
    interface Step {
        boolean run() throws Exception;
    }

    /** A stage's steps. */
    interface Stage {
        void run(Road road) throws Exception;
    }

    private record Entry(int number, String name, Stage stage) {
    }

    private final List<Entry> stages = new ArrayList<>();
    private final Path log;
    private String current = "";
    private int passed;
    private boolean failed;

    /** A quiet road whose game's log goes to the file; needs the probe library loaded. */
    Road(Path log) {
        this.log = log;
        JvmCheck.quiet();
        if (!Screens.consoleTo(log.toString())) {
            throw new IllegalStateException("no game's log at " + log);
        }
        System.out.println("road: the game's log goes to " + log);
    }

    void add(int number, String name, Stage stage) {
        stages.add(new Entry(number, name, stage));
    }

    /** Runs the stages up to and with the last one chosen (all with none); false when one failed. */
    boolean run(List<String> chosen) {
        int last = stages.size() - 1;
        if (!chosen.isEmpty()) {
            last = -1;
            for (int i = 0; i < stages.size(); i++) {
                if (chosen.contains(String.valueOf(stages.get(i).number()))) {
                    last = i;
                }
            }
        }
        for (int i = 0; i <= last && !failed; i++) {
            Entry entry = stages.get(i);
            current = "stage " + entry.number() + " (" + entry.name() + ")";
            passed = 0;
            try {
                entry.stage().run(this);
            } catch (Exception thrown) {
                fail("threw " + thrown);
            }
            System.out.println("road: " + current + ": " + passed + (passed == 1 ? " step" : " steps") + " passed"
                    + (failed ? ", then one failed" : "") + "; frame " + GameFrames.frame() + ", coins "
                    + Screens.currency(1) + ", diamonds " + Screens.currency(2));
        }
        return !failed;
    }

    /** One step of the running stage; after a failure, nothing more runs. */
    void step(String what, Step step) {
        if (failed) {
            return;
        }
        boolean ok;
        String thrown = null;
        try {
            ok = step.run();
        } catch (Exception | AssertionError error) {
            ok = false;
            thrown = error.toString();
        }
        JvmCheck.check(current + ": " + what, ok);
        if (ok) {
            passed++;
        } else {
            fail(thrown == null ? "failed: " + what : what + " threw " + thrown);
        }
    }

    private void fail(String why) {
        failed = true;
        JvmCheck.check("road " + current + " " + why + "; last screen open: " + Screens.describe()
                + "; last input: " + GameFrames.lastInput(), false);
        printLogEnd();
    }

    private void printLogEnd() {
        System.err.flush();
        try {
            String[] lines = new String(Files.readAllBytes(log), StandardCharsets.UTF_8).split("\n");
            int from = Math.max(0, lines.length - LOG_END);
            System.out.println("road: the last " + (lines.length - from) + " lines of the game's log (" + log + "):");
            Arrays.stream(lines, from, lines.length).forEach(line -> System.out.println("  " + line));
        } catch (IOException unread) {
            System.out.println("road: the game's log " + log + " cannot be read: " + unread);
        }
    }
}
