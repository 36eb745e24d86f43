/*
 * Runs an HTTP server on its own thread, records the requests and can replace, delay or cut
 * replies on demand. Subclasses register handlers through route(), which turns each HTTP request
 * into a ReceivedRequest and passes it to Impl::answer; that records it, takes a queued fault if
 * one fits and otherwise calls the handler. Faults come from addFault, directly or through the
 * "/_control/" routes, which bypass answer and so are neither recorded nor faulted. One mutex
 * guards the record and the fault queue.
 */
#include "tools/servers/StubServer.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace qvserver {

namespace {

// One entry spoils one request; an empty path fits every route.
struct QueuedFault {
    std::string path;
    Fault fault;
};

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int intParam(const httplib::Request& request, const char* key, int fallback)
{
    if (!request.has_param(key)) {
        return fallback;
    }
    try {
        // std::stoi throws both for text that is no number and for one out of range; either way
        // the fallback holds.
        return std::stoi(request.get_param_value(key));
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string receivedAsJson(const std::vector<ReceivedRequest>& requests)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const ReceivedRequest& request : requests) {
        writer.StartObject();
        writer.Key("method");
        writer.String(request.method.c_str());
        writer.Key("path");
        writer.String(request.path.c_str());
        writer.Key("body");
        // Passing the length keeps zero bytes in the body, which a C string would end at.
        writer.String(request.body.data(), static_cast<rapidjson::SizeType>(request.body.size()));
        writer.Key("parts");
        writer.StartArray();
        for (const FormPart& part : request.parts) {
            writer.String(part.name.c_str());
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

} // namespace

struct StubServer::Impl {
    std::string name;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    bool verbose = false;
    mutable std::mutex mutex;
    std::vector<ReceivedRequest> received;
    std::deque<QueuedFault> faults;

    // Takes the oldest fault that fits, not simply the front: with "/b" and then an empty path
    // queued, a request for "/a" takes the second and leaves the first waiting.
    bool takeFault(const std::string& path, Fault& out)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (it->path.empty() || it->path == path) {
                out = it->fault;
                faults.erase(it);
                return true;
            }
        }
        return false;
    }

    void record(const ReceivedRequest& request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(request);
    }

    Reply answer(const ReceivedRequest& request, const Handler& handler)
    {
        // Recording comes first, so faulted requests show up in received() too.
        record(request);
        Fault fault;
        if (!takeFault(request.path, fault)) {
            return handler(request);
        }
        // takeFault has released the mutex by now, so the delay does not hold up other requests.
        if (fault.delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
        }
        // The handler is not run here, so a failed request leaves the subclass's state unchanged.
        if (fault.status != 200) {
            Reply reply;
            reply.status = fault.status;
            reply.body = fault.body;
            return reply;
        }
        // With status 200 and no body of its own, the fault lets the handler run with all its
        // effects; "broken" then halves the reply, 11 bytes becoming 5.
        Reply reply = fault.body.empty() ? handler(request) : Reply{200, fault.body, "application/json"};
        if (fault.broken) {
            reply.body.resize(reply.body.size() / 2);
        }
        return reply;
    }

    void addControlRoutes(StubServer& owner)
    {
        server.Post("/_control/fault", [&owner](const httplib::Request& req, httplib::Response& res) {
            Fault fault;
            // The default 500 returns from answer before the halving, so a cut reply needs
            // status=200 along with broken=1.
            fault.status = intParam(req, "status", 500);
            fault.delayMs = intParam(req, "delay_ms", 0);
            fault.broken = intParam(req, "broken", 0) != 0;
            fault.body = req.body;
            // Without "path" the text is empty and the fault fits every route.
            owner.addFault(req.get_param_value("path"), fault, intParam(req, "count", 1));
            res.set_content("{}", "application/json");
        });
        server.Get("/_control/received", [&owner](const httplib::Request&, httplib::Response& res) {
            res.set_content(receivedAsJson(owner.received()), "application/json");
        });
        server.Post("/_control/reset", [&owner](const httplib::Request&, httplib::Response& res) {
            owner.reset();
            res.set_content("{}", "application/json");
        });
    }
};

StubServer::StubServer(std::string name) : m_impl(std::make_unique<Impl>())
{
    m_impl->name = std::move(name);
    m_impl->addControlRoutes(*this);
    m_impl->server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_impl->verbose) {
            std::printf("%s: %s %s %d\n", m_impl->name.c_str(), req.method.c_str(), req.path.c_str(),
                        res.status);
            std::fflush(stdout);
        }
    });
}

StubServer::~StubServer()
{
    // Destroying a std::thread that is still joinable ends the program, so it is joined before
    // m_impl goes.
    stop();
}

bool StubServer::start(int port, const std::string& host)
{
    // A joinable thread means the server was started and not yet stopped; a second start is
    // refused.
    if (m_impl->thread.joinable()) {
        return false;
    }
    // Binding happens on the caller's thread, so a taken port is reported by the return value and
    // port() is known before the listening thread starts.
    if (port == 0) {
        m_impl->port = m_impl->server.bind_to_any_port(host.c_str());
    } else {
        m_impl->port = m_impl->server.bind_to_port(host.c_str(), port) ? port : -1;
    }
    if (m_impl->port <= 0) {
        return false;
    }
    m_impl->thread = std::thread([this] { m_impl->server.listen_after_bind(); });
    return true;
}

void StubServer::stop()
{
    // The test makes repeated calls harmless: a subclass destructor calls stop() and the base
    // destructor calls it again.
    if (m_impl->thread.joinable()) {
        m_impl->server.stop();
        m_impl->thread.join();
    }
}

int StubServer::port() const
{
    return m_impl->port;
}

std::string StubServer::address() const
{
    return "127.0.0.1:" + std::to_string(m_impl->port);
}

const std::string& StubServer::name() const
{
    return m_impl->name;
}

void StubServer::addFault(const std::string& path, const Fault& fault, int count)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Queues one copy per request to spoil; a count of zero or less queues none.
    for (int i = 0; i < count; ++i) {
        m_impl->faults.push_back({path, fault});
    }
}

std::vector<ReceivedRequest> StubServer::received() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->received;
}

std::vector<ReceivedRequest> StubServer::received(const std::string& path) const
{
    std::vector<ReceivedRequest> matching;
    // received() returns a copy and releases the mutex, so the filtering runs without the lock.
    for (const ReceivedRequest& request : received()) {
        if (request.path == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

void StubServer::reset()
{
    // Clears only what the base keeps; handlers and the listening thread stay as they are.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->received.clear();
    m_impl->faults.clear();
}

void StubServer::setVerbose(bool verbose)
{
    m_impl->verbose = verbose;
}

void StubServer::route(const std::string& method, const std::string& path, Handler handler)
{
    // The handler, method and path are captured by value, because requests arrive long after
    // route() has returned.
    auto serve = [this, method, path, handler](const httplib::Request& req, httplib::Response& res,
                                               const httplib::ContentReader* reader) {
        ReceivedRequest request;
        request.method = method;
        // This is the registered path, the same text that received(path) and takeFault compare
        // with; the request's own target is kept separately.
        request.path = path;
        request.target = req.target;
        for (const auto& param : req.params) {
            request.params.emplace(param.first, param.second);
        }
        request.contentType = req.get_header_value("Content-Type");
        for (const auto& header : req.headers) {
            // Lower-case keys make lookups independent of the sender's spelling; of a repeated
            // header the last value stays.
            request.headers[lowerCase(header.first)] = header.second;
        }
        if (reader && req.is_multipart_form_data()) {
            (*reader)(
                [&request](const httplib::MultipartFormData& part) {
                    request.parts.push_back({part.name, part.filename, part.content_type, ""});
                    return true;
                },
                [&request](const char* data, size_t length) {
                    request.parts.back().content.append(data, length);
                    return true;
                });
        } else if (reader) {
            (*reader)([&request](const char* data, size_t length) {
                request.body.append(data, length);
                return true;
            });
        }
        Reply reply = m_impl->answer(request, handler);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    };
    // Every method other than "GET" is registered as POST; only there is a content reader passed,
    // so a GET leaves body and parts empty.
    if (method == "GET") {
        m_impl->server.Get(path, [serve](const httplib::Request& req, httplib::Response& res) {
            serve(req, res, nullptr);
        });
    } else {
        m_impl->server.Post(path, [serve](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& reader) {
            serve(req, res, &reader);
        });
    }
}

} // namespace qvserver
