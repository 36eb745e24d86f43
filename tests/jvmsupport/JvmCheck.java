package jvmsupport;

/**
 * The checks of one JVM test program: one "PASS name" or "FAIL name" line per check, then
 * finish() prints "N passed, N failed" and ends the program, with status 1 on any failure.
 */
public final class JvmCheck {
    private static int passed;
    private static int failed;

    /** A check that may throw: a throw fails it. */
    public interface Check {
        boolean run() throws Exception;
    }

    private JvmCheck() {
    }

    public static void check(String name, Check check) {
        boolean ok;
        try {
            ok = check.run();
        } catch (Throwable thrown) {
            System.out.println("  threw " + thrown);
            ok = false;
        }
        check(name, ok);
    }

    public static void check(String name, boolean ok) {
        System.out.println((ok ? "PASS " : "FAIL ") + name);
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
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
