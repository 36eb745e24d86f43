#include "game/battle/coop/VZBlueMissionManager.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "tests/game/battle/coop/CoopFixture.h"
#include "tests/game/battle/coop/SavedGoods.h"

#include <map>
#include <string>
#include <vector>

namespace {

using cooptest::CoopTest;
using cooptest::SavedGoods;

const int kUiWin = 41;
const int kCoins = 1;

// A co-op client's battle of mission 101 as the host's messages reach it: the loot the host
// sends (GD) and when it counts. Mission 101 places five normal goblins (2001), two elite archers
// (2002), one boss troll (2003) and one normal barrel (4001); at the top of every coin roll their
// drops reach 6 x 20 + 2 x 62 + 208 = 452 coins, and at most 8 of item 101, 7 of 301, 2 of 1101
// and 1 of 1201. Diamonds, arena coins and item 5465 never drop there.
class LootTest : public CoopTest {
protected:
    void SetUp() override
    {
        CoopTest::SetUp();
        hub->setCurrentMission("101", -1);
    }
    void TearDown() override
    {
        endBattle();
        CoopTest::TearDown();
    }

    // A new client battle of mission 101, read as the battle layer reads it.
    void newBattle()
    {
        endBattle();
        VZMissionData* mission = VZMissionData::create();
        mission->initWith("101");
        mission->initMonsterGroupData("101");
        mission->cacheToManager();
        m_battle = VZBlueMissionManager::create();
        m_battle->retain();
        m_battle->setMissionData(mission);
    }
    // The battle's timers go and it stops listening, as when the root scene leaves it.
    void endBattle()
    {
        if (m_battle) {
            m_battle->exitMission();
            m_battle->release();
            m_battle = nullptr;
            m_engine.step();
        }
    }

    static long long winCoins()
    {
        VZMissionRewardData* reward = VZMissionRewardData::create();
        reward->initWitID("101");
        return reward->getCopper();
    }

    static size_t listed()
    {
        auto* win = screenOf<VZWinView>(ui()->getUIObject(kUiWin));
        return win ? win->getPresenter()->getArrayItems()->count() : 0;
    }

    VZBlueMissionManager* m_battle = nullptr;
};

// GD texts: the ids and the counts joined by ":".
std::string loot(const std::string& ids, const std::string& counts)
{
    return R"({"GD":"1","UID":")" + ids + R"(","UNUM":")" + counts + R"("})";
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += (i ? ":" : "") + piece;
    }
    return text;
}

const std::string kWin = R"({"GE":"1"})";

struct LootCase {
    const char* name;
    std::vector<std::string> messages;
    // What reaches the save beside the win screen's reward, and whether that screen opened.
    std::map<int, long long> granted;
    bool won;
    size_t listed;
};

TEST_F(LootTest, TheHostsLootCountsOnceAfterItsWinAndOnlyAsFarAsTheMissionDrops)
{
    const LootCase cases[] = {
        {"loot before the host's win", {loot("1:101", "100:2")}, {}, false, 0},
        {"loot after the host's fail", {R"({"GE":"2"})", loot("1:101", "100:2")}, {}, false, 0},
        {"the win, then its loot", {kWin, loot("1:101", "400:2")}, {{kCoins, 400}, {101, 2}}, true, 2},
        {"a second loot", {kWin, loot("1", "100"), loot("1:101", "100:2")}, {{kCoins, 100}}, true, 1},
        {"a hundred entries of 99999 coins", {kWin, loot(repeated("1", 100), repeated("99999", 100))}, {}, true, 0},
        {"the coin range to the last coin", {kWin, loot("1:1", "452:1")}, {{kCoins, 452}}, true, 1},
        {"coins past the range in pieces", {kWin, loot("1:1:1", "200:200:100")}, {{kCoins, 400}}, true, 2},
        {"items as far as the battle drops them", {kWin, loot("101:101:1201:1201:1101", "8:1:1:1:3")},
         {{101, 8}, {1201, 1}}, true, 2},
        {"what the mission never drops", {kWin, loot("2:6:5465", "10:5:1")}, {}, true, 0},
        {"counts that are no counts", {kWin, loot("1:1:1:1:1:1", "-5:0:1e3:99999999999: 7:")}, {}, true, 0},
        {"an id without a count", {kWin, loot("1:101", "50")}, {{kCoins, 50}}, true, 1},
        {"ids that are no items", {kWin, loot("9999:abc::-1", "1:1:1:1")}, {}, true, 0},
    };
    for (const LootCase& test : cases) {
        SCOPED_TRACE(test.name);
        newBattle();
        const SavedGoods before = SavedGoods::read(save->getUserInfoDB());
        for (const std::string& message : test.messages) {
            receive(message, false);
        }
        const SavedGoods after = SavedGoods::read(save->getUserInfoDB());
        std::map<int, long long> gains = test.granted;
        gains[kCoins] += test.won ? winCoins() : 0;
        EXPECT_EQ(before.plus(gains), after.held());
        EXPECT_EQ(after.of(kCoins), static_cast<long long>(save->getVirNumber(kCoins))) << "memory follows the file";
        EXPECT_EQ(test.won, ui()->hasUIObject(kUiWin));
        EXPECT_EQ(test.listed, listed()) << "the win screen lists what was granted";
        if (!test.won) {
            EXPECT_EQ(before.heroes, after.heroes) << "no experience without a win screen";
        }
        ui()->removeUIByID(kUiWin);
    }
}

} // namespace
