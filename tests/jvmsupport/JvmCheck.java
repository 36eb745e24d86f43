package jvmsupport;

import java.util.ArrayList;
import java.util.List;

/**
 * The checks of one JVM test program: one "PASS name" or "FAIL name" line per check, then
 * finish() prints "N passed, N failed" and ends the program, with status 1 on any failure.
 * After quiet() a passing check prints nothing, and the details said while a check ran are
 * printed only before its FAIL line. The programs a quiet program starts (JavaProcess) are quiet
 * too, and print their count only when a check failed: their parent tells how they ended.
 */
public final class JvmCheck {
    /** The system property that makes a started program quiet. */
    public static final String QUIET_CHILD = "jvmsupport.quiet";
    private static final boolean CHILD = Boolean.getBoolean(QUIET_CHILD);
    private static int passed;
    private static int failed;
    private static boolean quiet = CHILD;
    private static final List<String> DETAILS = new ArrayList<>();

    /** A check that may throw: a throw fails it. */
    public interface Check {
        boolean run() throws Exception;
    }

    private JvmCheck() {
    }

    /** From now on only failing checks print, each with the details said while it ran. */
    public static void quiet() {
        quiet = true;
    }

    public static boolean isQuiet() {
        return quiet;
    }

    /** Says why the running check comes out as it does, as a line "  line". */
    public static void detail(String line) {
        if (quiet) {
            DETAILS.add("  " + line);
        } else {
            System.out.println("  " + line);
        }
    }

    public static void check(String name, Check check) {
        boolean ok;
        try {
            ok = check.run();
        } catch (Throwable thrown) {
            detail("threw " + thrown);
            ok = false;
        }
        check(name, ok);
    }

    public static void check(String name, boolean ok) {
        if (!ok) {
            DETAILS.forEach(System.out::println);
        }
        DETAILS.clear();
        if (!ok || !quiet) {
            System.out.println((ok ? "PASS " : "FAIL ") + name);
        }
        if (ok) {
            passed++;
        } else {
            failed++;
        }
    }

    /** The detail is printed only when the check fails. */
    public static void check(String name, boolean ok, String detail) {
        check(ok ? name : name + ": " + detail, ok);
    }

    public static void finish() {
        if (!CHILD || failed > 0) {
            System.out.println(passed + " passed, " + failed + " failed");
        }
        System.exit(failed == 0 ? 0 : 1);
    }
}
