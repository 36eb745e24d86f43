/*
 * Runs real HTTP exchanges between the client and a server on the same machine, and checks what
 * each side received. The client reports results from the frame loop, so a test must step the
 * engine to hear anything: perform installs a callback, sends the request and steps until the
 * callback has run or ten seconds have passed. Server handlers are registered before the request
 * goes out and run on the server's threads. A request that gets no HTTP answer reports code -1 and
 * an error text.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// What a callback saw, copied out of the response.
struct Outcome {
    // Stays false if the wait ran out, in which case the other fields hold only their defaults.
    bool called = false;
    bool insideFrame = false;
    bool onMainThread = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::string contentType;
    void* userData = nullptr;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a server.
        ASSERT_TRUE(m_server.start());
    }

    // Sends the request and steps frames until its callback ran (bounded).
    Outcome perform(HttpRequest* request)
    {
        Outcome outcome;
        std::thread::id mainThread = std::this_thread::get_id();
        request->setResponseCallback([&, mainThread](HttpClient*, HttpResponse* response) {
            outcome.called = true;
            // True only if the callback runs inside a step of the engine, not between steps or
            // straight from send.
            outcome.insideFrame = m_inFrame;
            outcome.onMainThread = std::this_thread::get_id() == mainThread;
            outcome.succeeded = response->isSucceed();
            outcome.code = response->getResponseCode();
            // Copied by range, so the body may contain zero bytes.
            outcome.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            outcome.error = response->getErrorBuffer();
            outcome.tag = response->getHttpRequest()->getTag();
            // Asked for in lower case although the server sends Content-Type, so the lookup must
            // not depend on case.
            outcome.contentType = response->getHeaderValue("content-type");
            outcome.userData = response->getHttpRequest()->getUserData();
        });
        HttpClient::getInstance()->send(request);
        // The callback writes to the local outcome by reference, so perform waits here before
        // returning it.
        stepUntil([&] { return outcome.called; });
        return outcome;
    }

    template <typename Condition>
    void stepUntil(Condition condition)
    {
        // The limit turns a lost callback into a failed check instead of a hanging test. If the
        // condition already holds, no frame is stepped.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            m_inFrame = true;
            m_engine.step();
            m_inFrame = false;
            // Gives the network and server threads a chance to run between frames.
            std::this_thread::yield();
        }
    }

    static HttpRequest* makeRequest(HttpRequest::Type type, const std::string& url)
    {
        HttpRequest* request = HttpRequest::create();
        request->setRequestType(type);
        request->setUrl(url);
        return request;
    }

    qvtest::HeadlessEngine m_engine;
    qvtest::LoopbackServer m_server;
    bool m_inFrame = false;
};

} // namespace

TEST_F(HttpClientTest, GetDeliversBodyHeadersTagAndUserDataInsideAFrame)
{
    m_server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi there", "text/plain");
    });
    // Only its address matters: the client must hand the same pointer back.
    int marker = 0;
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/hello"));
    request->setTag("greeting");
    request->setUserData(&marker);

    Outcome outcome = perform(request);

    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(outcome.insideFrame);
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(200, outcome.code);
    EXPECT_EQ("hi there", outcome.body);
    EXPECT_EQ("text/plain", outcome.contentType);
    EXPECT_EQ("greeting", outcome.tag);
    EXPECT_EQ(&marker, outcome.userData);
}

TEST_F(HttpClientTest, CallbackWaitsForTheFrameLoop)
{
    // Atomic because a server thread sets it while the test thread polls it.
    std::atomic<bool> answered{false};
    m_server.server().Get("/slowpoke", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("done", "text/plain");
        answered = true;
    });
    bool called = false;
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/slowpoke"));
    request->setResponseCallback([&](HttpClient*, HttpResponse*) { called = true; });
    // Keeps the request alive on the test's own account until the release at the end.
    request->retain();
    HttpClient::getInstance()->send(request);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without stepping a single frame. The server has answered by the end of it, yet the
    // callback must not have run.
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(answered);
    EXPECT_FALSE(called);
    // Now frames run, and the waiting result is delivered.
    stepUntil([&] { return called; });
    EXPECT_TRUE(called);
    request->release();
}

TEST_F(HttpClientTest, PostCarriesJsonBodyAndHeaders)
{
    std::string receivedBody;
    std::string receivedType;
    std::string receivedToken;
    m_server.server().Post("/api/v1/player", [&](const httplib::Request& req, httplib::Response& res) {
        // Written on a server thread, and read by the test only after perform has returned with
        // the reply.
        receivedBody = req.body;
        receivedType = req.get_header_value("Content-Type");
        receivedToken = req.get_header_value("X-Session");
        res.set_content("{\"re\":\"0000\"}", "application/json");
    });
    const std::string json = "{\"op\":1,\"gameID\":7}";
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpPost, m_server.url("/api/v1/player"));
    // The body is passed as pointer and length and must arrive byte for byte.
    request->setRequestData(json.data(), json.size());
    // One string per header, with name and value parted by a colon.
    request->setHeaders({"Content-Type: application/json", "X-Session: abc"});

    Outcome outcome = perform(request);

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ("{\"re\":\"0000\"}", outcome.body);
    EXPECT_EQ(json, receivedBody);
    EXPECT_EQ("application/json", receivedType);
    EXPECT_EQ("abc", receivedToken);
}

TEST_F(HttpClientTest, PutAndDeleteUseTheirMethods)
{
    std::vector<std::string> seen;
    // A handler that sets no status is answered with 200, so both requests count as successful.
    m_server.server().Put("/item", [&](const httplib::Request& req, httplib::Response&) {
        seen.push_back("PUT " + req.body);
    });
    m_server.server().Delete("/item", [&](const httplib::Request&, httplib::Response&) {
        seen.push_back("DELETE");
    });
    HttpRequest* put = makeRequest(HttpRequest::Type::kHttpPut, m_server.url("/item"));
    // Three bytes, without the terminating zero.
    put->setRequestData("x=1", 3);
    // The first exchange is complete before the second starts, which fixes the order in the list.
    EXPECT_TRUE(perform(put).succeeded);
    EXPECT_TRUE(perform(makeRequest(HttpRequest::Type::kHttpDelete, m_server.url("/item"))).succeeded);
    EXPECT_EQ((std::vector<std::string>{"PUT x=1", "DELETE"}), seen);
}

TEST_F(HttpClientTest, FormUploadSendsPartsInOrder)
{
    qvtest::TempDir dir;
    // The length is given because the text has a zero byte inside: 4 + 1 + 4 = 9. Without it the
    // string would end after "SAVE".
    std::ofstream(dir.file("rvq.plist"), std::ios::binary) << std::string("SAVE\0DATA", 9);
    struct Part {
        std::string name;
        std::string filename;
        std::string content;
    };
    std::vector<Part> parts;
    m_server.server().Post("/api/v1/uploadFile", [&](const httplib::Request&, httplib::Response& res,
                                                      const httplib::ContentReader& reader) {
        reader(
            [&](const httplib::MultipartFormData& header) {
                // Called once at the start of each part. The data that follows belongs to the
                // newest entry.
                parts.push_back(Part{header.name, header.filename, ""});
                return true;
            },
            [&](const char* data, size_t length) {
                // A part's content can come in several pieces, so it is appended, not assigned.
                parts.back().content.append(data, length);
                return true;
            });
        res.set_content("ok", "text/plain");
    });
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpPostForm, m_server.url("/api/v1/uploadFile"));
    // Names no boundary, yet the server can split the parts, so the client has to supply the
    // boundary itself.
    request->setHeaders({"Content-Type: multipart/form-data"});
    request->addFormText("gameID", "7");
    request->addFormFile("file", dir.file("rvq.plist"));
    request->addFormText("sessionID", "s-1");
    request->addFormText("uploadDateTime", "2026-12-27 10:00:00");

    Outcome outcome = perform(request);

    EXPECT_TRUE(outcome.succeeded) << outcome.error;
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(4u, parts.size());
    EXPECT_EQ("gameID", parts[0].name);
    EXPECT_EQ("7", parts[0].content);
    EXPECT_EQ("file", parts[1].name);
    // The file is sent under its last path component, without the directory.
    EXPECT_EQ("rvq.plist", parts[1].filename);
    EXPECT_EQ(std::string("SAVE\0DATA", 9), parts[1].content);
    EXPECT_EQ("sessionID", parts[2].name);
    EXPECT_EQ("s-1", parts[2].content);
    EXPECT_EQ("uploadDateTime", parts[3].name);
}

TEST_F(HttpClientTest, FormWithAMissingFileFailsWithoutATransfer)
{
    bool reached = false;
    m_server.server().Post("/upload", [&](const httplib::Request&, httplib::Response&) { reached = true; });
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpPostForm, m_server.url("/upload"));
    // The file cannot be read, so the request fails before anything is sent. The callback still
    // runs, with -1 and a reason, and the server is never reached.
    request->addFormFile("file", "/nonexistent/save.db");

    Outcome outcome = perform(request);

    EXPECT_TRUE(outcome.called);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(-1, outcome.code);
    EXPECT_NE("", outcome.error);
    EXPECT_FALSE(reached);
}

TEST_F(HttpClientTest, FailuresCarryTheirCodes)
{
    m_server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    Outcome notFound = perform(makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/missing")));
    // An HTTP error is a completed exchange that does not count as success: the real code and the
    // body are still delivered.
    EXPECT_FALSE(notFound.succeeded);
    EXPECT_EQ(404, notFound.code);
    EXPECT_EQ("no such thing", notFound.body);

    // Nothing listens on this port, so no HTTP status exists and the code is -1.
    int deadPort = qvtest::LoopbackServer::unusedPort();
    Outcome refused = perform(makeRequest(HttpRequest::Type::kHttpGet,
        "http://127.0.0.1:" + std::to_string(deadPort) + "/"));
    EXPECT_TRUE(refused.called);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(-1, refused.code);
    EXPECT_NE("", refused.error);
}

TEST_F(HttpClientTest, ReadTimeOutEndsASlowTransfer)
{
    m_server.server().Get("/never", [](const httplib::Request&, httplib::Response& res) {
        // Longer than the 0.2 seconds allowed for reading, so the client gives up while the server
        // is still asleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        res.set_content("late", "text/plain");
    });
    HttpClient::getInstance()->setTimeoutForRead(0.2f);

    Outcome outcome = perform(makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/never")));

    // The reply would have come (and succeeded) after half a second.
    EXPECT_TRUE(outcome.called);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(-1, outcome.code);
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(std::string::npos, outcome.error.find("imed out")) << outcome.error;
}

TEST_F(HttpClientTest, ARequestsOwnTimeOutHoldsForItAloneAndLeavesTheClientsLimits)
{
    m_server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        res.set_content("late", "text/plain");
    });
    HttpRequest* hurried = makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/slow"));
    // Both limits are a quarter of the server's delay of 0.4 seconds, so this request cannot
    // finish in time.
    hurried->setTimeouts(0.1f, 0.1f);

    Outcome cut = perform(hurried);
    // Same address without limits of its own. If the short ones had stayed with the client, this
    // would be cut off too.
    Outcome patient = perform(makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/slow")));

    EXPECT_FALSE(cut.succeeded);
    EXPECT_NE(std::string::npos, cut.error.find("imed out")) << cut.error;
    EXPECT_TRUE(patient.succeeded);
    EXPECT_EQ("late", patient.body);
    // The client's own read limit has not been changed by the request's.
    EXPECT_EQ(60.0f, HttpClient::getInstance()->getTimeoutForRead());
}

TEST_F(HttpClientTest, DetachedTargetHearsNothingAndShutdownJoins)
{
    m_server.server().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
    bool heard = false;
    HttpRequest* request = makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/ping"));
    request->setResponseCallback([&](HttpClient*, HttpResponse*) { heard = true; });
    // Takes the callback away before sending, so the request travels with nobody to tell.
    request->setResponseCallback(nullptr);
    HttpClient::getInstance()->send(request);
    // Stepping frames until this later request is answered gives the first one the chance to
    // report, which it must not use.
    Outcome after = perform(makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/ping")));
    EXPECT_TRUE(after.succeeded);
    EXPECT_FALSE(heard);

    HttpClient::getInstance()->shutdown();
    // A request after shutdown works again, so the client has to start up anew when it is next
    // used.
    EXPECT_TRUE(perform(makeRequest(HttpRequest::Type::kHttpGet, m_server.url("/ping"))).succeeded);
    HttpClient::getInstance()->shutdown();
}
