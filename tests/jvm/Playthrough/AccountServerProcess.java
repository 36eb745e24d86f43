import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;

/**
 * The stand-in account server as its own program on a free loopback port, as a player's machine
 * would reach it; the road reads what it received through its control endpoint.
 */
final class AccountServerProcess {
    private final Process process;
    private final String address;

    private AccountServerProcess(Process process, String address) {
        this.process = process;
        this.address = address;
    }

    /** Starts the program named by QV_ACCOUNT_SERVER_PROGRAM and waits for its listening line. */
    static AccountServerProcess start() throws IOException {
        String program = System.getenv("QV_ACCOUNT_SERVER_PROGRAM");
        if (program == null || program.isEmpty()) {
            throw new IOException("QV_ACCOUNT_SERVER_PROGRAM names no account server program");
        }
        Process process = new ProcessBuilder(program, "--port", "0", "--quiet")
                .redirectError(ProcessBuilder.Redirect.INHERIT).start();
        BufferedReader out = new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8));
        String line = out.readLine();
        int at = line == null ? -1 : line.lastIndexOf(" on ");
        if (at < 0) {
            process.destroy();
            throw new IOException("the account server did not say where it listens: " + line);
        }
        AccountServerProcess server = new AccountServerProcess(process, line.substring(at + 4).trim());
        Runtime.getRuntime().addShutdownHook(new Thread(process::destroy));
        return server;
    }

    /** host:port, the value of the settings key "account_server". */
    String address() {
        return address;
    }

    /** The control endpoint's JSON array of the requests received so far. */
    String received() {
        try {
            HttpRequest request = HttpRequest.newBuilder(URI.create("http://" + address + "/_control/received")).build();
            return HttpClient.newHttpClient().send(request, HttpResponse.BodyHandlers.ofString()).body();
        } catch (IOException | InterruptedException e) {
            return "";
        }
    }

    /** How many received requests went to the path under /AccountServer/. */
    int count(String request) {
        String body = received();
        String path = "\"/AccountServer/" + request + "\"";
        int count = 0;
        for (int i = body.indexOf(path); i >= 0; i = body.indexOf(path, i + 1)) {
            count++;
        }
        return count;
    }

    void stop() {
        process.destroy();
    }
}
