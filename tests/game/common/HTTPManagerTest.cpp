/*
 * Runs the HTTP manager against a local server that can be told to fail, and records what reaches
 * the delegate. A test queues faults, posts a request and steps the engine until an answer
 * arrives, then steps on to catch a surplus one. The delegate's record shows what the caller was
 * told, and the server's list of received requests shows how often the manager really tried.
 */
#include "engine/assets/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/common/HTTPManager.h"
#include "game/common/HTTPManagerDelegate.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/PlayerDataServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qvserver::Fault;
using qvserver::PlayerDataServer;

namespace {

struct Answer {
    std::string tag;
    long code;
    std::string body;
};

// Keeps completions and errors apart and copies tag, code and body out of the response, so a test
// can look at them after the callback has returned.
class RecordingDelegate : public HTTPManagerDelegate {
public:
    void onHttpManagerRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) override
    {
        completed.push_back(answerOf(response));
    }
    void onHttpManagerRequestError(engine::HttpClient*, engine::HttpResponse* response) override
    {
        errors.push_back(answerOf(response));
    }
    size_t answers() const { return completed.size() + errors.size(); }

    std::vector<Answer> completed;
    std::vector<Answer> errors;

private:
    static Answer answerOf(engine::HttpResponse* response)
    {
        const std::vector<char>& body = *response->getResponseData();
        return {response->getHttpRequest()->getTag(), response->getResponseCode(),
                std::string(body.begin(), body.end())};
    }
};

class HTTPManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        // The server has to be running before its address is read for the URL.
        ASSERT_TRUE(m_server.start());
        m_url = "http://" + m_server.address() + PlayerDataServer::kLoginPath;
    }
    // Teardown runs before the members are destroyed, so the client stops while the delegate,
    // server and engine still exist.
    void TearDown() override { engine::HttpClient::getInstance()->shutdown(); }

    // Either kind of answer ends the wait, so a test must still check which one came.
    bool waitForAnswer() { return qvtest::stepUntilAnswered(m_engine, [&] { return m_delegate.answers() > 0; }); }
    // A few more frames, so that an answer too many would have arrived.
    void settle() { m_engine.step(10); }

    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    PlayerDataServer m_server;
    RecordingDelegate m_delegate;
    std::string m_url;
};

const char* const kLogin =
    R"({"op":"login","gameID":3,"data":{"player":{"platformType":7,"platformToken":"t","loginTime":"1/1/1 1-1-1"}}})";

} // namespace

TEST_F(HTTPManagerTest, ThreeFailuresThenSuccessReachTheDelegateOnceWithTheSameRequest)
{
    // Three faults use up the first try and two retries; the third retry is the fourth attempt and
    // gets the real answer. The caller sees one completion and no trace of the failures.
    m_server.addFault(PlayerDataServer::kLoginPath, Fault{500, 0, "", false}, 3);
    HTTPManager* manager = new HTTPManager(3, &m_delegate);
    manager->postJsonData(m_url, kLogin, "T");

    ASSERT_TRUE(waitForAnswer());
    settle();

    ASSERT_EQ(1u, m_delegate.completed.size());
    EXPECT_TRUE(m_delegate.errors.empty());
    EXPECT_EQ("T", m_delegate.completed[0].tag);
    EXPECT_NE(std::string::npos, m_delegate.completed[0].body.find("\"re\":\"0000\""));
    EXPECT_EQ(0, manager->getRetries());
    auto attempts = m_server.received(PlayerDataServer::kLoginPath);
    ASSERT_EQ(4u, attempts.size());
    for (const auto& attempt : attempts) {
        EXPECT_EQ(kLogin, attempt.body);
        EXPECT_EQ("application/json", attempt.contentType);
    }
    manager->release();
}

TEST_F(HTTPManagerTest, AnyStatusOtherThan200IsRetriedThenReportedOnceAsAnError)
{
    for (int status : {304, 404, 500}) {
        SCOPED_TRACE(status);
        // The server is shared by the three rounds, so its record is cleared to make the count of
        // four attempts belong to one status.
        m_server.reset();
        m_delegate.completed.clear();
        m_delegate.errors.clear();
        // Four faults cover the first try and all three retries, so no attempt can succeed and the
        // last status is the one reported.
        m_server.addFault("", Fault{status, 0, "", false}, 4);
        HTTPManager* manager = new HTTPManager(3, &m_delegate);
        manager->postData(m_url, "x=1", "E");

        ASSERT_TRUE(waitForAnswer());
        settle();

        EXPECT_TRUE(m_delegate.completed.empty());
        ASSERT_EQ(1u, m_delegate.errors.size());
        EXPECT_EQ(status, m_delegate.errors[0].code);
        EXPECT_EQ(4u, m_server.received().size());
        manager->release();
    }
}

TEST_F(HTTPManagerTest, ADestroyedManagerDropsTheAnswerOfItsRunningTransfer)
{
    m_server.addFault("", Fault{200, 200, "", false});
    HTTPManager* manager = new HTTPManager(3, &m_delegate);
    manager->postJsonData(m_url, kLogin, "T");
    // Released right after posting and before the engine is stepped, so the manager is gone before
    // its answer can be delivered.
    manager->release();

    // Waits until the server has seen the request. Without this, the silence checked next could
    // just mean that nothing was sent.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return !m_server.received().empty(); }));

    // This wait is expected to run out. The single received request then shows that the destroyed
    // manager did not retry either.
    EXPECT_FALSE(qvtest::stepUntilAnswered(m_engine, [&] { return m_delegate.answers() > 0; }, 0.6));
    EXPECT_EQ(1u, m_server.received().size());
}

TEST_F(HTTPManagerTest, AnUploadBodyThatIsNotAnUploadRequestFailsWithoutATransfer)
{
    HTTPManager* manager = new HTTPManager(3, &m_delegate);
    manager->postFileData("http://" + m_server.address() + PlayerDataServer::kUploadPath, "not json", "U");

    ASSERT_TRUE(waitForAnswer());
    settle();

    // The failure reaches the delegate like any other error, though the server saw no request and
    // no retry was counted.
    EXPECT_EQ(1u, m_delegate.errors.size());
    EXPECT_TRUE(m_server.received().empty());
    EXPECT_EQ(0, manager->getRetries());
    manager->release();
}
