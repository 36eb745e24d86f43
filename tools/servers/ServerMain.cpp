/*
 * Reads the options, starts the given server and polls a flag every 100 ms until a signal sets it,
 * then stops the server. Returns 0 after such a stop, 1 when listening fails and 2 for an unknown
 * option or one without its value.
 */
#include "tools/servers/ServerMain.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace qvserver {

namespace {

std::atomic<bool> g_stopRequested{false};

void requestStop(int)
{
    // A signal handler may do very little, so it only sets the flag; joining the server thread is
    // left to the loop's end.
    g_stopRequested = true;
}

} // namespace

int runStandalone(StubServer& server, int defaultPort, int argc, char** argv)
{
    int port = defaultPort;
    std::string host = "127.0.0.1";
    bool verbose = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--host" && i + 1 < argc) {
            host = argv[++i];
        } else if (arg == "--quiet") {
            verbose = false;
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--host H] [--quiet]\n", argv[0]);
            return 2;
        }
    }
    server.setVerbose(verbose);
    if (!server.start(port, host)) {
        std::fprintf(stderr, "%s: cannot listen on %s:%d\n", server.name().c_str(), host.c_str(), port);
        return 1;
    }
    // Prints server.port() because port 0 lets the system choose the number.
    std::printf("%s: listening on %s:%d\n", server.name().c_str(), host.c_str(), server.port());
    std::fflush(stdout);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.stop();
    return 0;
}

} // namespace qvserver
