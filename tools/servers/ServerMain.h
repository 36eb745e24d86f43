#pragma once

#include "tools/servers/StubServer.h"

namespace qvserver {

// Runs a stand-in server in the foreground until SIGINT or SIGTERM. Options: --port N (default
// the server's own), --host H (default 127.0.0.1), --quiet (no per-request lines).
int runStandalone(StubServer& server, int defaultPort, int argc, char** argv);

} // namespace qvserver
