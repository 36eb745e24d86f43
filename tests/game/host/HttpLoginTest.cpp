/*
 * Drives the HttpLogin client against a local player data server whose address SetUp writes into
 * the user defaults. A test starts a request, steps the headless engine until the recording
 * listener has counted the answer, then compares what the server received with what the listener
 * was told. Faults queued on the server replace or delay its normal answers. Uploads and downloads
 * need the session of an earlier login, so those tests call logInOnce first.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "game/host/HTTPResult.h"
#include "game/host/HttpLogin.h"
#include "game/host/ServerSettings.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/PlayerDataServer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <cstdio>
#include <string>
#include <vector>

using qvserver::Fault;
using qvserver::PlayerDataServer;

namespace {

// "%d/%d/%d %d-%d-%d" without zero padding, month 1-12.
bool isUnpaddedDateTime(const std::string& text)
{
    int f[6];
    // Six parsed fields are not enough, as sscanf also takes leading zeros and ignores trailing
    // text. Printing the numbers again and comparing catches both: "2026/01/2 3-4-5" comes back as
    // "2026/1/2 3-4-5" and differs.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d-%d-%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]) != 6) {
        return false;
    }
    char again[64];
    std::snprintf(again, sizeof(again), "%d/%d/%d %d-%d-%d", f[0], f[1], f[2], f[3], f[4], f[5]);
    // The ranges catch raw struct tm values: a year counted from 1900, such as 126, or January as
    // 0. The day and the time are not range-checked.
    return text == again && f[0] > 2000 && f[1] >= 1 && f[1] <= 12;
}

// What a listener was told, kept apart from the listener so that it can still be read after the
// listener is deleted.
struct Calls {
    std::vector<std::string> successes;
    std::vector<std::string> errors;
    // Taken from the latest success; an error leaves both strings as they were.
    std::string lastSessionId;
    std::string lastExtra;
    size_t count() const { return successes.size() + errors.size(); }
};

class RecordingListener : public HTTPResult {
public:
    explicit RecordingListener(Calls& calls) : m_calls(calls) {}

    void onSuccess(std::string tag, engine::Dictionary* data) override
    {
        m_calls.successes.push_back(tag);
        // "(null)" marks a success that came without a dictionary, which an empty string could not
        // be told from.
        m_calls.lastSessionId = data ? data->valueForKey("sessionID")->getString() : "(null)";
        m_calls.lastExtra = data ? data->valueForKey("extra")->getString() : "(null)";
    }
    void onError(std::string tag, std::string message, int code) override
    {
        // Checked here so that every error in these tests is held to the same form: no message and
        // code -1.
        EXPECT_EQ("", message);
        EXPECT_EQ(-1, code);
        m_calls.errors.push_back(tag);
    }

private:
    // Held by reference, so the Calls must outlive the listener; the fixture declares m_calls
    // ahead of m_listener for that reason.
    Calls& m_calls;
};

class HttpLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        ASSERT_TRUE(m_server.start());
        // The address is read after the start and must be stored before the first request, as it
        // is how the client finds this server.
        engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kPlayerDataKey, m_server.address());
    }
    // Runs before the fixture's members are destroyed, so the HTTP client is shut down while the
    // server and the listener still exist.
    void TearDown() override { engine::HttpClient::getInstance()->shutdown(); }

    bool waitFor(const Calls& calls, size_t count)
    {
        // Ends as soon as the count is reached, so it does not notice surplus answers; tests that
        // must rule those out add a second wait that is expected to time out.
        return qvtest::stepUntilAnswered(m_engine, [&] { return calls.count() >= count; });
    }
    void logInOnce()
    {
        ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", &m_listener));
        ASSERT_TRUE(waitFor(m_calls, 1));
        ASSERT_TRUE(HttpLogin::sharedManager()->hasSession());
        // Forgets the login's answer so that the next waitFor(m_calls, 1) waits for the request
        // under test. The server's record is not cleared and still holds this login.
        m_calls = Calls();
    }

    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    PlayerDataServer m_server;
    Calls m_calls;
    RecordingListener m_listener{m_calls};
};

} // namespace

TEST_F(HttpLoginTest, LoginSendsTheDeviceTokenAndKeepsTheSessionOfTheReply)
{
    ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", &m_listener));
    ASSERT_TRUE(waitFor(m_calls, 1));

    auto logins = m_server.received(PlayerDataServer::kLoginPath);
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("application/json", logins[0].contentType);
    rapidjson::Document body;
    body.Parse(logins[0].body.c_str());
    ASSERT_FALSE(body.HasParseError());
    EXPECT_STREQ("login", body["op"].GetString());
    EXPECT_EQ(0, body["gameID"].GetInt());
    const rapidjson::Value& player = body["data"]["player"];
    EXPECT_EQ(7, player["platformType"].GetInt());
    EXPECT_STREQ("device-1", player["platformToken"].GetString());
    // The text is streamed into the failure message because the check itself only yields true or
    // false.
    EXPECT_TRUE(isUnpaddedDateTime(player["loginTime"].GetString())) << player["loginTime"].GetString();

    ASSERT_EQ(std::vector<std::string>{"RES_TAG_LOGIN"}, m_calls.successes);
    EXPECT_EQ(m_server.sessions().at(0), m_calls.lastSessionId);
}

TEST_F(HttpLoginTest, LoginRepliesDecideSuccessAndTheSession)
{
    logInOnce();
    // The order of the cases matters, as the session carries over from one to the next. The first
    // four replies fail and leave the session of logInOnce alone: a code other than "0000", no
    // JSON, no data, and a code that is the number 0 instead of a string. The fifth succeeds. The
    // last has data without a sessionID, which counts as an error and also drops the session.
    const struct {
        const char* reply;
        bool success;
        bool sessionAfter;
    } cases[] = {
        {R"({"re":"0001","data":{"sessionID":"other"}})", false, true},
        {"not json", false, true},
        {R"({"re":"0000"})", false, true},
        {R"({"re":0,"data":{"sessionID":"zero"}})", false, true},
        {R"({"re":"0000","data":{"sessionID":"abc","extra":5}})", true, true},
        {R"({"re":"0000","data":{}})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        m_calls = Calls();
        // One fault serves one request, so each login of the loop meets exactly its own reply.
        m_server.addFault(PlayerDataServer::kLoginPath, Fault{200, 0, c.reply, false});
        ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", &m_listener));
        ASSERT_TRUE(waitFor(m_calls, 1));
        EXPECT_EQ(c.success ? 1u : 0u, m_calls.successes.size());
        EXPECT_EQ(c.success ? 0u : 1u, m_calls.errors.size());
        EXPECT_EQ(c.sessionAfter, HttpLogin::sharedManager()->hasSession());
    }
    // The last case left no session, so the upload is refused at once by its return value.
    EXPECT_FALSE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
}

TEST_F(HttpLoginTest, UploadSendsTheFormPartsInOrderUnderTheSession)
{
    // Without a session both calls return false straight away, and there is no answer to wait for.
    EXPECT_FALSE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
    EXPECT_FALSE(HttpLogin::sharedManager()->downloadData("", &m_listener));
    logInOnce();
    std::ofstream(m_dir.file("save"), std::ios::binary) << "save-bytes";

    ASSERT_TRUE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
    ASSERT_TRUE(waitFor(m_calls, 1));

    EXPECT_EQ(std::vector<std::string>{"RES_TAG_UPLOAD"}, m_calls.successes);
    // An upload's success carries no dictionary. A login reply of "0000" without data is an error
    // instead, so the two requests judge the same reply differently.
    EXPECT_EQ("(null)", m_calls.lastSessionId);
    auto uploads = m_server.received(PlayerDataServer::kUploadPath);
    ASSERT_EQ(1u, uploads.size());
    // The names are collected in the order sent, which also makes the indexes used below valid: 0
    // is gameID, 1 the file, 2 the session.
    std::vector<std::string> names;
    for (const auto& part : uploads[0].parts) {
        names.push_back(part.name);
    }
    EXPECT_EQ((std::vector<std::string>{"gameID", "file", "sessionID", "uploadDateTime"}), names);
    EXPECT_EQ("0", uploads[0].parts[0].content);
    EXPECT_EQ("save-bytes", uploads[0].parts[1].content);
    // In a multipart form the filename is what marks a part as a file rather than a plain field.
    EXPECT_FALSE(uploads[0].parts[1].filename.empty());
    EXPECT_EQ(m_server.sessions().at(0), uploads[0].parts[2].content);
    // An Expect header would make the client hold back the body until the server answers 100
    // Continue. The lookup uses the lower-case name.
    EXPECT_EQ(uploads[0].headers.end(), uploads[0].headers.find("expect"));
    EXPECT_EQ("save-bytes", m_server.uploadedFile(m_server.sessions().at(0)));

    m_calls = Calls();
    // The HTTP status is still 200; the code in the body alone turns this into an error, under the
    // same tag as a success.
    m_server.addFault(PlayerDataServer::kUploadPath, Fault{200, 0, R"({"re":"1002"})", false});
    ASSERT_TRUE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
    ASSERT_TRUE(waitFor(m_calls, 1));
    EXPECT_EQ(std::vector<std::string>{"RES_TAG_UPLOAD"}, m_calls.errors);
}

TEST_F(HttpLoginTest, EachRequestAnswersItsOwnListener)
{
    logInOnce();
    std::ofstream(m_dir.file("save")) << "s";
    // With an empty body the fault only delays the upload: the normal answer still follows, as the
    // success below shows. The login started next can therefore finish while the upload is open.
    m_server.addFault(PlayerDataServer::kUploadPath, Fault{200, 100, "", false});

    ASSERT_TRUE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
    // Nobody listens to this login, so its answer must not end up with the upload's listener.
    ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", nullptr));
    // Three requests: the login of logInOnce, the upload and the second login.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return m_server.received().size() == 3 && m_calls.count() > 0; }));
    // Passes by timing out: within 0.3 no second call may reach the listener.
    EXPECT_FALSE(qvtest::stepUntilAnswered(m_engine, [&] { return m_calls.count() > 1; }, 0.3));

    EXPECT_EQ(std::vector<std::string>{"RES_TAG_UPLOAD"}, m_calls.successes);
    EXPECT_TRUE(m_calls.errors.empty());
}

TEST_F(HttpLoginTest, ALaterLoginUnderTheSameTagIsTheOnlyOneAnswered)
{
    Calls first;
    Calls second;
    RecordingListener firstListener(first);
    RecordingListener secondListener(second);
    // Faults of one path are used in the order queued: the slow "one" is meant for the first login
    // and the quick "two" for the second.
    m_server.addFault(PlayerDataServer::kLoginPath, Fault{200, 100, R"({"re":"0000","data":{"sessionID":"one"}})", false});
    m_server.addFault(PlayerDataServer::kLoginPath, Fault{200, 0, R"({"re":"0000","data":{"sessionID":"two"}})", false});

    ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", &firstListener));
    ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", &secondListener));
    ASSERT_TRUE(waitFor(second, 1));
    // Watches for both mistakes at once, a late call to the first listener and a repeated one to
    // the second.
    EXPECT_FALSE(qvtest::stepUntilAnswered(m_engine, [&] { return first.count() > 0 || second.count() > 1; }, 0.3));

    // Both requests reached the server, so it is the first one's answer that is dropped, not the
    // request.
    EXPECT_EQ(2u, m_server.received(PlayerDataServer::kLoginPath).size());
    EXPECT_EQ("two", second.lastSessionId);
    EXPECT_EQ(0u, first.count());
}

TEST_F(HttpLoginTest, AListenerThatGoesAwayMidRequestIsNotCalled)
{
    Calls calls;
    // On the heap so that it can be deleted while the delayed answer is still outstanding; calls
    // lives on to record a call that should not come.
    auto* listener = new RecordingListener(calls);
    m_server.addFault(PlayerDataServer::kLoginPath, Fault{200, 100, "", false});
    ASSERT_TRUE(HttpLogin::sharedManager()->logIn(7, "device-1", listener));
    delete listener;

    // No callback will come to wait for, so the new session is the sign that the reply has been
    // handled.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return HttpLogin::sharedManager()->hasSession(); }));

    EXPECT_EQ(0u, calls.count());
}

TEST_F(HttpLoginTest, NeitherTheTokenNorTheSessionIsLogged)
{
    // Capturing starts before the login so that the lines of both requests are included.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    logInOnce();
    std::ofstream(m_dir.file("save")) << "s";
    ASSERT_TRUE(HttpLogin::sharedManager()->uploadData(m_dir.file("save"), &m_listener));
    ASSERT_TRUE(waitFor(m_calls, 1));
    std::string output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

    // Without this check the two below would also pass if nothing had been logged at all.
    EXPECT_NE(std::string::npos, output.find("HttpLogin")) << "the client logs its requests";
    EXPECT_EQ(std::string::npos, output.find("device-1"));
    EXPECT_EQ(std::string::npos, output.find(m_server.sessions().at(0)));
}

// Only builds addresses, so it needs neither the fixture's server nor an engine. The scheme of the
// setting is kept, and the port and path are added behind the host.
TEST(HttpLoginAddress, TheServerSettingMayCarryAnHttpsScheme)
{
    qvtest::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kPlayerDataKey, "https://data.example");

    EXPECT_EQ("https://data.example:9998/api/v1/player", HttpLogin::sharedManager()->getLoginUrl());
    EXPECT_EQ("https://data.example:9998/api/v1/uploadFile", HttpLogin::sharedManager()->getUploadUrl());
    EXPECT_EQ("https://data.example:9998/api/v1/downloadFile", HttpLogin::sharedManager()->getDownloadUrl());
}
