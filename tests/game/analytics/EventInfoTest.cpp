/*
 * Tests how an event finds its operation number in the package's table and how it travels to the
 * server as a form post. The operation tests choose a package and ask EventInfo directly. The
 * AnalyticsTest cases start a local AnalyticsServer, store its url as the event address, send with
 * trank and step the engine until the posts have arrived or nothing is pending.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "game/common/EventInfo.h"
#include "game/common/InAppEventManager.h"
#include "game/common/ItemsCostData.h"
#include "game/common/RapidData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/OnlineSetting.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/AnalyticsServer.h"
#include "tools/servers/FormFields.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using qvserver::AnalyticsServer;

namespace {

// The root needs a trailing separator, since it is joined to the names as plain text. The output
// stream is a temporary, so the file is flushed and closed when its statement ends.
void writeOperations(const std::string& packageRoot, const std::string& json)
{
    std::filesystem::create_directories(packageRoot + "data");
    std::ofstream(packageRoot + "data/in_app_event.txt.sc", std::ios::binary) << scrambleRapidData(json);
}

} // namespace

TEST(EventInfoOperation, TheFirstEntryListingTheTableGivesItsLeadingDigits)
{
    qvtest::HeadlessEngine engine;
    qvtest::TempDir package;
    engine::FileUtils::getInstance()->setPackageRoot(package.path());
    writeOperations(package.path(), R"({"tab_data_op":[
        {"tab_name":"alpha,game_ui","tab_data_op":"12ab"},
        {"tab_name":"game_ui","tab_data_op":"99"},
        {"tab_name":"mission","tab_data_op":"7"},
        {"tab_name":"zeta","tab_data_op":"xy"}]})");
    const struct {
        const char* table;
        int op;
    } cases[] = {
        {"game_ui", 12}, {"alpha", 12}, {"mission", 7}, {"mission_cost", 1}, {"missio", 1}, {"zeta", 0}, {"", 1},
    };
    // The first two entries both list game_ui; the first one counts, and its 12ab reads as 12.
    // Only whole names match, so missio and mission_cost get the default of 1 although mission is
    // listed. The entry for zeta is found, but xy has no leading digits and gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(c.op, EventInfo(c.table, "k", 1).getTableDataOp()) << c.table;
    }
    // An operation passed to the constructor wins over the table, which would give 12.
    EXPECT_EQ(5, EventInfo("game_ui", 5, "k", 1).getTableDataOp());
}

TEST(EventInfoOperation, AMissingOrBrokenFileGivesOne)
{
    qvtest::HeadlessEngine engine;
    qvtest::TempDir package;
    engine::FileUtils::getInstance()->setPackageRoot(package.path());
    EXPECT_EQ(1, EventInfo("game_ui", "k", 1).getOp());
    // Text that does not parse, an object in place of the inner array, and an array at the top
    // level must each fall back to 1, like the absent file above.
    for (const char* broken : {"{not json", R"({"tab_data_op":{"tab_name":"game_ui"}})", R"([1,2])"}) {
        writeOperations(package.path(), broken);
        EXPECT_EQ(1, EventInfo("game_ui", "k", 1).getOp()) << broken;
    }
}

TEST(EventInfoOperation, ThePackagedTableListsTheGamesTables)
{
    qvtest::HeadlessEngine engine;
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    for (const char* table : {"game_ui", "mission_cost", "user_info", "game_recharge", "mission_relive"}) {
        // Anything above 1 must come from the table, because 1 is also the answer for an unlisted
        // name.
        EXPECT_GT(EventInfo(table, "k", 1).getOp(), 1) << table;
    }
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        // The server is started before its url is read, and the setting is stored before a test
        // sends its first event.
        ASSERT_TRUE(m_server.start());
        std::string url = m_server.url();
        qvtest::setOnlineSetting("app_event_url", url);
    }
    // TearDown runs before the members are destroyed, so the HTTP client stops while the engine
    // and server still exist.
    void TearDown() override { engine::HttpClient::getInstance()->shutdown(); }

    static engine::Dictionary* details(const std::string& note)
    {
        engine::Dictionary* details = engine::Dictionary::create();
        details->setObject(engine::String::create("7"), "ui_id");
        details->setObject(engine::String::create(note), "note");
        details->setObject(engine::Integer::create(3), "count");
        return details;
    }

    // Members are destroyed in reverse order, so the writable folder outlives both the server and
    // the engine.
    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    AnalyticsServer m_server;
};

TEST_F(AnalyticsTest, TheEventGoesOutAsAnEncodedFormWithItsJsonIntact)
{
    EXPECT_EQ(0, EventInfo("game_ui", "7", 1).trank(details("a&b+c%d e")));
    // The post does not arrive within trank itself; the engine has to be stepped until the server
    // has it.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return m_server.posts().size() == 1; }));

    std::string body = m_server.received(AnalyticsServer::kPath).at(0).body;
    // The one raw ampersand separates the two form fields, so the ampersand inside the note must
    // have been encoded.
    EXPECT_EQ(1, std::count(body.begin(), body.end(), '&')) << body;
    // Finding the text at 0 means the body starts with it. The log is a JSON array with one
    // object, printed with line breaks and tabs, which appear here as %0A and %09.
    EXPECT_EQ(0u, body.find("app_id=0&analysis_log=%5B%7B%0A%09%22tab_name%22%3A%09%22game_ui%22")) << body;
    std::string log = m_server.posts()[0].analysisLog;
    rapidjson::Document json;
    json.Parse(log.c_str());
    ASSERT_TRUE(json.IsArray()) << log;
    ASSERT_EQ(1u, json.Size());
    const rapidjson::Value& event = json[0];
    std::vector<std::string> members;
    for (const auto& member : event.GetObject()) {
        members.push_back(member.name.GetString());
    }
    // Comparing whole vectors fixes the order of the members as well as their names.
    EXPECT_EQ((std::vector<std::string>{"tab_name", "tab_data_op", "tab_ver", "user_id", "device_id", "dkey", "dvalue",
                                        "tab_data"}),
              members);
    EXPECT_EQ(2, event["tab_data_op"].GetInt());
    EXPECT_STREQ("7", event["dkey"].GetString());
    EXPECT_EQ(1, event["dvalue"].GetInt());
    EXPECT_STREQ("a&b+c%d e", event["tab_data"]["note"].GetString());
    EXPECT_STREQ("7", event["tab_data"]["ui_id"].GetString());
    EXPECT_EQ(3, event["tab_data"]["count"].GetInt());
}

TEST_F(AnalyticsTest, EventsInFlightHaveTheirOwnTagsAndAllArrive)
{
    for (int i = 0; i < 3; ++i) {
        EventInfo("mission_cost", "k", i).trank(details(std::to_string(i)));
    }
    InAppEventManager* manager = InAppEventManager::sharedManager();
    // Nothing has been stepped since the events were sent, so all three are still pending, under
    // tags that count up from 1.
    EXPECT_EQ(3u, manager->getPendingCount());
    for (const char* tag : {"1", "2", "3"}) {
        EXPECT_TRUE(manager->isPending(tag)) << tag;
    }
    EXPECT_EQ(m_server.url(), manager->getUrl());

    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return manager->getPendingCount() == 0; }));
    EXPECT_EQ(3u, m_server.posts().size());
}

TEST_F(AnalyticsTest, NoDetailsSendNothing)
{
    EXPECT_EQ(0, EventInfo("game_ui", "7", 1).trank(nullptr));
    // The condition should stay false for the whole wait, so a short limit replaces the default
    // one.
    EXPECT_FALSE(qvtest::stepUntilAnswered(m_engine, [&] { return !m_server.received().empty(); }, 0.3));
}

TEST_F(AnalyticsTest, AFailedEventIsTriedFourTimesThenDropped)
{
    // The fault covers four requests, as many as one event may make. A fifth attempt would show up
    // in the count below.
    m_server.addFault(AnalyticsServer::kPath, qvserver::Fault{503, 0, "", false}, 4);
    EventInfo("game_ui", "7", 1).trank(details("x"));
    InAppEventManager* manager = InAppEventManager::sharedManager();

    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return manager->getPendingCount() == 0; }));
    auto attempts = m_server.received(AnalyticsServer::kPath);
    ASSERT_EQ(4u, attempts.size());
    for (const auto& attempt : attempts) {
        // A retry resends the body of the first attempt unchanged.
        EXPECT_EQ(attempts[0].body, attempt.body);
    }
    EXPECT_FALSE(manager->isPending("1"));
}

TEST(ItemsCostData, ItemsAreListedAsIdCommaCountSemicolon)
{
    EXPECT_EQ("", getItemsString(std::vector<ItemsCostData>{}));
    EXPECT_EQ("1,20;2,5;", getItemsString({{1, 20}, {2, 5}}));
    EXPECT_EQ("4,1;", getItemsString(4, 1));
    // The first argument goes between id and count, the second after the count.
    EXPECT_EQ("4:1|", (ItemsCostData{4, 1}).toString(":", "|"));
}
