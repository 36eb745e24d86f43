#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qvserver {

// One part of a multipart form, in the order it arrived.
struct FormPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

// What a stand-in server received, kept so that a test can check it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string target; // the path with its query, as sent
    std::map<std::string, std::string> params;  // query values, decoded (the first of a repeated key)
    std::string contentType;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;                           // empty for multipart forms
    std::vector<FormPart> parts;                // multipart forms only
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// A misbehaviour for one request. A status other than 200 answers with that status and skips the
// normal handling; a body replaces the normal reply; broken cuts the normal reply in half; the
// delay comes first in every case.
struct Fault {
    int status = 500;
    int delayMs = 0;
    std::string body;
    bool broken = false;
};

// Base of the loopback stand-in servers: runs a cpp-httplib server on its own thread, records
// every request, and applies queued faults. Derived servers add their routes before start().
// Every server also answers the control endpoints used when it runs standalone:
//   POST /_control/fault?path=P&status=S&delay_ms=D&broken=1&count=N  (request body = reply body)
//   GET  /_control/received   (JSON array of the requests received so far)
//   POST /_control/reset      (forgets received requests and queued faults)
class StubServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    explicit StubServer(std::string name);
    virtual ~StubServer();

    // Binds host:port (port 0 takes any free port) and serves on a thread. False when it cannot bind.
    bool start(int port = 0, const std::string& host = "127.0.0.1");
    void stop();
    int port() const;
    // "127.0.0.1:<port>", the form the game's server settings take.
    std::string address() const;
    const std::string& name() const;

    // Queues a fault for the next `count` requests to `path` (empty: to any path).
    void addFault(const std::string& path, const Fault& fault, int count = 1);
    std::vector<ReceivedRequest> received() const;
    std::vector<ReceivedRequest> received(const std::string& path) const;
    void reset();
    // Writes one line per request ("POST /api/v1/player 200") to standard output; never bodies.
    void setVerbose(bool verbose);

protected:
    void route(const std::string& method, const std::string& path, Handler handler);

private:
    StubServer(const StubServer&) = delete;
    StubServer& operator=(const StubServer&) = delete;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qvserver
