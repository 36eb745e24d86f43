import jvmsupport.GameFrames;
import jvmsupport.JvmCheck;
import jvmsupport.Screens;

import java.util.ArrayList;
import java.util.List;

/**
 * The stages of a player's road, run in order. Each step of a stage is one check; the first that
 * fails ends the road (later stages stand on it) with a line naming the stage, the step, the last
 * screen open and the last input sent. The stages run in order up to the last one chosen by its
 * number (all when none is chosen).
 */
final class Road {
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
    private String current = "";
    private boolean failed;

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
            System.out.println("road: " + current);
            try {
                entry.stage().run(this);
            } catch (Exception thrown) {
                fail("threw " + thrown);
            }
            System.out.println("road: " + current + " ended at frame " + GameFrames.frame() + ", coins "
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
        if (!ok) {
            fail(thrown == null ? "failed: " + what : what + " threw " + thrown);
        }
    }

    private void fail(String why) {
        failed = true;
        JvmCheck.check("road " + current + " " + why + "; last screen open: " + Screens.describe()
                + "; last input: " + GameFrames.lastInput(), false);
    }
}
