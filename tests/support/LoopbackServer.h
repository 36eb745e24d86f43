#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace qvtest {

// A real HTTP server on 127.0.0.1 and a free port, for tests of clients. Register handlers on
// server() before start(); the destructor stops the server and joins its thread.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    httplib::Server& server() { return m_server; }
    // Binds and starts listening; false when no port could be bound.
    bool start();
    void stop();

    int port() const { return m_port; }
    std::string url(const std::string& path) const;

    // A loopback port that nothing listens on (bound once, then closed).
    static int unusedPort();

private:
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;
};

} // namespace qvtest
