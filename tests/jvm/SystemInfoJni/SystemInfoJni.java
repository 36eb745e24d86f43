import static jvmsupport.JvmCheck.check;
import static jvmsupport.JvmCheck.finish;

import com.oskra.util.SystemUtil;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.util.Arrays;

/** Device texts through the host's utility class, with two of its methods missing. */
public final class SystemInfoJni {
    public static void main(String[] args) throws Exception {
        System.loadLibrary("quovarent_jvmprobe");

        String[] texts = SystemInfoProbe.deviceTexts();
        System.out.println("  texts " + Arrays.toString(texts));
        check("device and app texts come from the host",
            Arrays.equals(Arrays.copyOf(texts, 7), new String[] {
                "Acme", "Rocket 5", "9", "com.hollimar.Quovarent", "2.1", "1001", "设备-\uD83D\uDE00"}));
        check("missing methods give empty texts", texts[7].isEmpty() && texts[8].isEmpty());

        int[] choice = SystemInfoProbe.logChoice("0,0,0,3,2;Acme,Rocket 5,8,2,1;Acme,Rocket 5,9,1,1;");
        check("the logger picks the entry naming this device", choice[0] == 1 && choice[1] == 1);
        check("the logger asked the host for its system report", SystemUtil.systemReports == 1);

        LocalDate today = LocalDate.now();
        String stem = "com.hollimar.Quovarent_" + today.getYear() + "-" + today.getMonthValue() + "-"
            + today.getDayOfMonth() + "_";
        Path writable = Files.createTempDirectory("system-info");
        Files.writeString(writable.resolve(stem + "1.txt"), "earlier run");
        String name = SystemInfoProbe.logFileName(writable.toString());
        System.out.println("  log file " + name);
        check("the log file is named after the package and date with the first free number",
            name.equals(writable + "/" + stem + "2.txt"));
        Files.delete(writable.resolve(stem + "1.txt"));
        Files.delete(writable);

        finish();
    }
}
