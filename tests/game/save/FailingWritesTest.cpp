// A save that starts failing while the game runs (the file made read-only): every write reports
// the failure in one log line and to its caller, and memory keeps what the disk keeps.
#include "tests/game/save/SaveTestSupport.h"

#include "engine/base/Integer.h"
#include "engine/net/HttpClient.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/UserData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/OnlineSetting.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/AnalyticsServer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

using savetest::StoredSave;
using savetest::makeItem;

namespace {

// Every later write of the open save fails with SQLITE_READONLY, as after the file turned
// read-only; false turns writing back on.
void failWrites(UserData* save, bool fail)
{
    // The setting belongs to the connection, so it goes through the save's own handle. ASSERT_EQ
    // returns from the function it stands in, which is why this helper returns void.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), fail ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF",
                                      nullptr, nullptr, nullptr));
}

// Gives "itemid:num:lv:roleid" for the rows on disk, in the order they were inserted.
std::vector<std::string> storedBackpack(const std::string& dir)
{
    std::vector<std::string> rows;
    for (const auto& row : StoredSave(dir).rows("select itemid, num, lv, roleid from backpack order by serial")) {
        rows.push_back(row[0] + ":" + row[1] + ":" + row[2] + ":" + row[3]);
    }
    return rows;
}

// Builds the same text from the rows in memory, so both lists can be compared with the same
// expected values. Sorting makes the result independent of the dictionary's order; as text, "101:"
// comes before "1101:".
std::vector<std::string> heldBackpack(BackPackData* pack)
{
    std::vector<std::string> rows;
    for (const auto& element : *pack->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        rows.push_back(std::to_string(row->getItemID()) + ":" + std::to_string(row->getItemNum()) + ":" +
                       std::to_string(row->getLV()) + ":" + row->getRoleID());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The search goes on one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t countOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// The amount comes back as stored, still multiplied by the mask.
std::string storedCoins(const std::string& dir)
{
    return StoredSave(dir).value("select num from virtualitem where itemid='1'");
}

} // namespace

TEST(FailingWrites, EachFailedWriteIsLoggedAnsweredAndUndoneInMemory)
{
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    BackPackData* pack = save->getBackPackData();
    ASSERT_TRUE(save->setVirNumber(1, 500, true));
    ASSERT_TRUE(pack->addItemData(makeItem(101, 3)));
    ASSERT_TRUE(pack->addItemData(makeItem(1101, 1)));
    // The loose 101 stack is a material and is left out of the display order, so index 0 is the
    // 1101 row. The pointer is used again after the failed equip, which must leave this object in
    // place.
    auto* single = static_cast<BackPackItemData*>(pack->sortItems()->objectAtIndex(0));
    const std::vector<std::string> heldBefore = heldBackpack(pack);
    ASSERT_EQ(heldBefore, (std::vector<std::string>{"101:3:0:0", "1101:1:0:0"}));

    failWrites(save, true);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(save->subVirNumber(7, 1, 200, true));
    EXPECT_FALSE(save->addVirNumber(4, 30, true)); // crystals: no row yet, the insert fails
    EXPECT_FALSE(save->updateData("taskTime", "2026-12-27", "TEXT"));
    EXPECT_FALSE(pack->addItemData(makeItem(101, 2)));  // onto the loose stack
    EXPECT_FALSE(pack->addItemData(makeItem(1201, 1))); // a new row
    EXPECT_FALSE(pack->equip(single, "1002", 1, false));
    const std::string log = ::testing::internal::GetCapturedStderr();

    // Six refused calls give six log lines, so no failure is silent or logged twice.
    EXPECT_EQ(6u, countOf(log, "Error: 数据")) << log;
    // SQLite's own message must be part of the log, as it names the cause.
    EXPECT_NE(log.find("readonly"), std::string::npos) << log;
    EXPECT_EQ(500, save->getVirNumber(1));
    // The refused insert must not leave the 30 in memory.
    EXPECT_EQ(0, save->getVirNumber(4));
    EXPECT_EQ(std::to_string(500 * QV_VIR_MASK), storedCoins(dir.path()));
    // The stack is still 3, not 5, the new item is absent, and the 1101 row still has no wearer.
    EXPECT_EQ(heldBefore, heldBackpack(pack));
    EXPECT_EQ(storedBackpack(dir.path()), (std::vector<std::string>{"101:3:0:0", "1101:1:0:0"}));

    // The same calls go through once writing is back, and start from unchanged values: 500 - 200
    // gives 300.
    failWrites(save, false);
    EXPECT_TRUE(save->subVirNumber(7, 1, 200, true));
    EXPECT_EQ(std::to_string(300 * QV_VIR_MASK), storedCoins(dir.path()));
    EXPECT_TRUE(pack->equip(single, "1002", 1, false));
    EXPECT_EQ(storedBackpack(dir.path()), (std::vector<std::string>{"101:3:0:0", "1101:1:0:1002"}));
}

// A spend sends "mission_cost" to the analytics endpoint; a spend the save lost sends nothing.
TEST(FailingWrites, OnlyASpendThatHeldSendsMissionCost)
{
    qvtest::TempDir dir;
    qvtest::HeadlessEngine engine;
    qvserver::AnalyticsServer server;
    ASSERT_TRUE(server.start());
    // The address is known only after the server has started, and it is set before the game starts
    // and spends.
    qvtest::setOnlineSetting("app_event_url", server.url());
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(save->setVirNumber(1, 500, true));

    failWrites(save, true);
    // The refused spend uses 9 and 100 and the accepted one 7 and 200, so the event's content
    // shows which of them sent it.
    EXPECT_FALSE(save->subVirNumber(9, 1, 100, true));
    failWrites(save, false);
    EXPECT_TRUE(save->subVirNumber(7, 1, 200, true));
    ASSERT_TRUE(qvtest::stepUntilAnswered(engine, [&] { return !server.posts().empty(); }));
    // Waiting ends at the first post; the extra steps give a wrongly sent second one time to
    // arrive before the count is checked.
    engine.step(30);
    ASSERT_EQ(1u, server.posts().size());

    rapidjson::Document json;
    json.Parse(server.posts()[0].analysisLog.c_str());
    // The log is a JSON array even for one event. The check also guards the index below, since
    // json[0] needs an element.
    ASSERT_TRUE(json.IsArray() && json.Size() == 1) << server.posts()[0].analysisLog;
    const rapidjson::Value& event = json[0];
    EXPECT_STREQ("mission_cost", event["tab_name"].GetString());
    // The spend's first argument appears twice, as the text "7" here and as the number 7 in ui_id.
    EXPECT_STREQ("7", event["dkey"].GetString());
    EXPECT_EQ(1, event["dvalue"].GetInt());
    // The currency id and the amount spent, closed by a semicolon.
    EXPECT_STREQ("1,200;", event["tab_data"]["items"].GetString());
    EXPECT_EQ(7, event["tab_data"]["ui_id"].GetInt());
    // Stops the client while the server and the engine, both locals of this test, still exist.
    engine::HttpClient::getInstance()->shutdown();
}
