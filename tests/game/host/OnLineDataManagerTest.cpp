/*
 * Checks where OnLineDataManager takes its settings from and how it renews them. A local copy in
 * the writable folder is used before the packaged one, and the caller's default answers when the
 * chosen file gives no usable string. The download tests run a small server that offers a
 * configuration file and redeems gift codes. A complete download becomes the local copy, while a
 * gift code goes to the address found in that same configuration and is answered through a static
 * handler.
 */
#include "engine/assets/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "game/common/RapidData.h"
#include "game/host/OnLineDataManager.h"
#include "game/host/ServerSettings.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/StubServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Configuration files are stored scrambled, under their plain name with ".sc" added. The folders
// are made first because a new package folder has no "data" yet.
void writeScrambled(const std::string& path, const std::string& json)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << scrambleRapidData(json);
}

class OnLineDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Package and writable folder are separate, so a test can tell which copy answered. The
        // packaged copy has no new_vesion_notice, which the tests use as the missing key.
        engine::FileUtils::getInstance()->setPackageRoot(m_package.path());
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
        writeScrambled(m_package.file("data/online_config.txt.sc"),
                       R"({"online_data":{"cdk_url":"http://packaged/cdk","facebook_url":"http://packaged/fb","SET_switch":"1"}})");
    }

    OnLineDataManager* manager() { return OnLineDataManager::sharedManager(); }

    qvtest::HeadlessEngine m_engine;
    qvtest::TempDir m_package;
    qvtest::TempDir m_writable;
};

// The maker's data server and gift-code service, as far as the client uses them.
class DataServer : public qvserver::StubServer {
public:
    // The bytes are served just as given, so a caller that wants a readable configuration has to
    // scramble it first.
    explicit DataServer(std::string file) : StubServer("data"), m_file(std::move(file))
    {
        route("GET", OnLineDataManager::kDownloadPath,
              [this](const qvserver::ReceivedRequest&) { return qvserver::Reply{200, m_file, "application/octet-stream"}; });
        route("GET", "/cdk", [](const qvserver::ReceivedRequest&) {
            return qvserver::Reply{200, R"({"re":"0","items":{"4":10,"1":500}})", "application/json"};
        });
    }
    // Stops here and not only in the base class: the download route reads m_file through this, and
    // m_file is destroyed before the base destructor runs.
    ~DataServer() override { stop(); }

private:
    const std::string m_file;
};

class OnLineDataDownloadTest : public OnLineDataManagerTest {
protected:
    void start(const std::string& file)
    {
        m_server = std::make_unique<DataServer>(file);
        ASSERT_TRUE(m_server->start());
        // The address must be stored before the download starts, since the client looks it up
        // under this key.
        engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kOnlineConfigKey, m_server->address());
    }
    void TearDown() override
    {
        engine::HttpClient::getInstance()->shutdown();
        // The handler is static and may hold references to a test's local variables, so it must
        // not outlast the test.
        OnLineDataManager::setGiftCodeHandler(nullptr);
    }
    bool waitForIdle()
    {
        return qvtest::stepUntilAnswered(m_engine, [&] {
            // Both halves are needed: the pending count may be 0 before anything was sent, and a
            // received request may not have been answered yet.
            return !m_server->received().empty() && manager()->getPendingCount() == 0;
        });
    }

    std::unique_ptr<DataServer> m_server;
};

} // namespace

TEST_F(OnLineDataManagerTest, PackagedCopyAnswersAndAMissingKeyGivesTheDefault)
{
    EXPECT_EQ("http://packaged/cdk", manager()->getOnlineConfig("cdk_url", "d"));
    EXPECT_EQ("d", manager()->getOnlineConfig("new_vesion_notice", "d"));
    EXPECT_TRUE(manager()->isSettingEnable());
    // A facebook_url alone does not switch this on.
    EXPECT_FALSE(manager()->isFbEnable());
}

TEST_F(OnLineDataManagerTest, LocalCopyShadowsThePackagedOneWhole)
{
    writeScrambled(m_writable.file("online_config.txt.sc"),
                   R"({"online_data":{"cdk_url":"http://local/cdk","new_vesion_notice":"v2"}})");

    // The path is given without the ".sc" that the file on disk carries.
    EXPECT_EQ(m_writable.file("online_config.txt"), manager()->getLocalPath());
    EXPECT_EQ("http://local/cdk", manager()->getOnlineConfig("cdk_url", "d"));
    EXPECT_EQ("v2", manager()->getOnlineConfig("new_vesion_notice", "d"));
    // The packaged copy has this key and SET_switch too, yet neither shows through: the two files
    // are never merged key by key.
    EXPECT_EQ("d", manager()->getOnlineConfig("facebook_url", "d"));
    EXPECT_FALSE(manager()->isSettingEnable());
}

TEST_F(OnLineDataManagerTest, UnusableFilesGiveTheDefault)
{
    // Five ways to hold no usable value: no JSON, no online_data, a null, a number, and
    // online_data that is not an object. The packaged copy does have a cdk_url, so getting "d"
    // shows that a bad local file does not fall back to it.
    const char* contents[] = {
        "not json",
        R"({"other":{"cdk_url":"x"}})",
        R"({"online_data":{"cdk_url":null}})",
        R"({"online_data":{"cdk_url":5}})",
        R"({"online_data":"cdk_url"})",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        writeScrambled(m_writable.file("online_config.txt.sc"), content);
        EXPECT_EQ("d", manager()->getOnlineConfig("cdk_url", "d"));
    }
    // With both copies gone there is no file to read at all, and the default still answers.
    std::filesystem::remove(m_writable.file("online_config.txt.sc"));
    std::filesystem::remove(m_package.file("data/online_config.txt.sc"));
    EXPECT_EQ("d", manager()->getOnlineConfig("cdk_url", "d"));
}

TEST_F(OnLineDataManagerTest, ThePackageCarriesTheConfigurationFile)
{
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);

    // The key exists with an empty value, which is returned as it is; the default is for missing
    // or unusable values.
    EXPECT_EQ("", manager()->getOnlineConfig("cdk_url", "d"));
    EXPECT_NE("d", manager()->getOnlineConfig("new_vesion_url", "d"));
    EXPECT_NE("d", manager()->getOnlineConfig("facebook_url", "d"));
}

// Header names are case-insensitive; the final answer's headers count, after a redirect.
TEST(OnLineDataContentLength, TheBodyMustBeAllThatTheAnswerAnnounced)
{
    // The body is 12 bytes long. Values with a sign or trailing letters are rejected rather than
    // read in part, and 18446744073709551628 is 2^64 + 12, which would pass as 12 if it wrapped
    // around in 64 bits. A missing length fails, and so does an empty body even when 0 was
    // announced.
    const struct {
        std::string headers;
        std::string body;
        bool whole;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n", "twelve bytes", true},
        {"HTTP/1.1 200 OK\r\ncontent-length: 12\r\n\r\n", "twelve bytes", true},
        {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH:12\r\n\r\n", "twelve bytes", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", "twelve bytes", false},
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n",
            "twelve bytes", true},
        {"HTTP/1.1 302 Found\r\nContent-Length: 12\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", "twelve bytes", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n", "twelve bytes", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: -12\r\n\r\n", "twelve bytes", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551628\r\n\r\n", "twelve bytes", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "", false},
        {"", "twelve bytes", false},
    };
    for (const auto& c : cases) {
        engine::HttpResponse response(nullptr);
        // Headers and body are written straight into the response, so no server is needed.
        response.getResponseHeader()->assign(c.headers.begin(), c.headers.end());
        response.getResponseData()->assign(c.body.begin(), c.body.end());
        EXPECT_EQ(c.whole, OnLineDataManager::isWholeBody(&response)) << c.headers;
    }
}

TEST_F(OnLineDataDownloadTest, AWholeDownloadBecomesTheLocalCopy)
{
    start(scrambleRapidData(R"({"online_data":{"new_vesion_notice":"downloaded"}})"));
    manager()->downloadOnLineData();
    ASSERT_TRUE(waitForIdle());

    EXPECT_EQ("downloaded", manager()->getOnlineConfig("new_vesion_notice", "d"));
    // The packaged cdk_url is no longer seen, as the download replaces the configuration whole.
    EXPECT_EQ("d", manager()->getOnlineConfig("cdk_url", "d"));
}

TEST_F(OnLineDataDownloadTest, AnEmptyDownloadLeavesThePackagedCopyInUse)
{
    // The answer is a 200 with no bytes, which does not count as a whole body, so no local file
    // may be written over the working packaged copy.
    start("");
    manager()->downloadOnLineData();
    ASSERT_TRUE(waitForIdle());

    EXPECT_FALSE(std::filesystem::exists(m_writable.file("online_config.txt.sc")));
    EXPECT_EQ("http://packaged/cdk", manager()->getOnlineConfig("cdk_url", "d"));
}

TEST_F(OnLineDataDownloadTest, AGiftCodeIsSentEncodedAndItsItemsBecomeAReward)
{
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    start("");
    // Written after start because the gift-code address contains the address of the running
    // server.
    writeScrambled(m_writable.file("online_config.txt.sc"),
                   R"({"online_data":{"cdk_url":"http://)" + m_server->address() + R"(/cdk"}})");
    std::vector<std::string> outcomes;
    OnLineDataManager::setGiftCodeHandler([&](int ok, const std::string& reward, const std::string& message) {
        outcomes.push_back(std::to_string(ok) + "|" + reward + "|" + message);
    });
    auto redeem = [&](const std::string& code) {
        // Cleared first, or the wait would end at once on the outcome of the previous code.
        outcomes.clear();
        manager()->useCdkey(code);
        return qvtest::stepUntilAnswered(m_engine, [&] { return !outcomes.empty(); });
    };

    ASSERT_TRUE(redeem("a b&c"));
    // Each item becomes its key plus one, an underscore, the amount and a semicolon, in the order
    // of the reply: "4":10 gives 5_10; and "1":500 gives 2_500;.
    EXPECT_EQ(std::vector<std::string>{"1|5_10;2_500;|"}, outcomes);
    // Form encoding: the space is sent as + and the ampersand as %26, which would otherwise end
    // the pack_key value.
    EXPECT_EQ("/cdk?pack_key=a+b%26c", m_server->received().at(0).target);

    // A code other than "0" is refused even with items. The keys must be whole, non-negative
    // numbers, and 2147483647 is refused because adding one would overflow an int.
    for (const char* refused : {R"({"re":"1","items":{"4":10}})", R"({"re":"0","items":{"2147483647":1}})",
             R"({"re":"0","items":{"12abc":1}})", R"({"re":"0","items":{"-3":1}})"}) {
        m_server->addFault("/cdk", qvserver::Fault{200, 0, refused, false});
        ASSERT_TRUE(redeem("x"));
        EXPECT_EQ(std::vector<std::string>{"0||Trade Failed"}, outcomes) << refused;
    }

    // Queued for four requests, so that a repeated attempt would meet the failure too.
    m_server->addFault("/cdk", qvserver::Fault{500, 0, "", false}, 4);
    ASSERT_TRUE(redeem("x"));
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(0u, outcomes[0].find("0||")) << outcomes[0];
    // "0||" is three characters long, so anything beyond it is a message; its wording is left
    // open.
    EXPECT_GT(outcomes[0].size(), 3u);
}
