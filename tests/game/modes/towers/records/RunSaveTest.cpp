/*
 * Checks that a tower run survives in the save database: the floor with its missions, the score
 * and inspire values, and the heroes with their life and line-up. Floors and heroes are written
 * through the user data of a tower mode and compared both with its memory and with the raw table
 * rows. To test failing writes, a trigger refuses one chosen row, after which table and memory
 * must equal the state before the call. The two sides are linked: the inspire level saved with the
 * floor raises the life shown for heroes in the endless tower.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "game/common/RandomUtils.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"

#include <algorithm>

namespace {

using modestest::ModesFixture;

// Builds the mission list that openFloor() takes, with 0 in the second field of every entry.
std::vector<NewEndlessMissionData> missions(std::initializer_list<const char*> list)
{
    std::vector<NewEndlessMissionData> result;
    for (const char* id : list) {
        result.push_back({id, 0});
    }
    return result;
}

// Shows missions as the table stores them: "A=5003_1" is slot A, mission 5003, status 1 (not
// played). The same text appears in rows(), so memory and table can be compared directly.
std::vector<std::string> slots(const EndlessFloorLocalData& floor)
{
    std::vector<std::string> list;
    for (const EndlessMissionLocalData& mission : floor.missions) {
        list.push_back(mission.slot + "=" + mission.getData());
    }
    return list;
}

class RunSaveTest : public ModesFixture {
protected:
    void SetUp() override
    {
        ModesFixture::SetUp();
        // Opening a floor draws the number of missions for the next one; the fixed seed keeps that
        // draw the same in every run.
        randomSeed(7);
        m_floors = getEndlessFloorUserData(kEndlessMode);
    }

    bool open(int floorId, std::initializer_list<const char*> list)
    {
        return m_floors->openFloor(getEndlessFloorData(kEndlessMode)->getFloor(floorId), missions(list));
    }

    // Refuses every insert into the table whose first column is the key.
    void refuseInsert(const std::string& table, const std::string& column, const std::string& key)
    {
        // RAISE(ABORT) undoes just the refused statement. Rows deleted or inserted by earlier
        // statements would remain, so an unchanged table proves that the whole write was rolled
        // back. The trigger is named after its table: it has to be dropped before the same table
        // can refuse another key.
        runSql("CREATE TRIGGER refuse_" + table + " BEFORE INSERT ON " + table + " WHEN NEW." + column + " = '" +
               key + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    EndlessFloorUserData* m_floors = nullptr;
};

TEST_F(RunSaveTest, OpeningFloorsWritesTheCountsAndOneRowPerMission)
{
    ASSERT_TRUE(open(0, {"5003", "5001"}));
    // The count is random within 2 to 4, so the expected row is built from the value in memory,
    // which also proves that both agree.
    const int next = m_floors->getNextMissions();
    EXPECT_GE(next, 2);
    EXPECT_LE(next, 4);
    // The three counts come first, then one row per mission, with slots lettered in the order of
    // the list and not by mission id.
    EXPECT_EQ(rows("endless_floor"),
              (std::vector<std::string>{"last=0", "floors=0", "next=" + std::to_string(next), "A=5003_1", "B=5001_1"}));
    EXPECT_EQ(m_floors->getLastMissions(), 0);

    ASSERT_TRUE(open(1, {"5004", "5005", "5006", "5007"}));
    ASSERT_TRUE(open(2, {"5010"}));
    EXPECT_EQ(slots(m_floors->getData()), std::vector<std::string>{"A=5010_1"});
    // The count of the floor just left: floor 1 had four missions, while the new floor 2 has one.
    EXPECT_EQ(m_floors->getLastMissions(), 4);
    const std::vector<std::string> stored = rows("endless_floor");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "A=5010_1"), 1);
    // The four-mission floor used slots A to D. The one-mission floor after it must remove B, C
    // and D, otherwise a reread would bring back old missions.
    for (const char* stale : {"B", "C", "D"}) {
        EXPECT_EQ(std::find_if(stored.begin(), stored.end(),
                               [stale](const std::string& row) { return row.rfind(std::string(stale) + "=", 0) == 0; }),
                  stored.end())
            << stale;
    }
    ASSERT_TRUE(open(3, {"5011", "5012"}));
    EXPECT_EQ(m_floors->getNextMissions(), 0) << "the last floor has no next floor";
    const std::vector<std::string> last = rows("endless_floor");
    EXPECT_NE(std::find(last.begin(), last.end(), "next=0"), last.end());
}

TEST_F(RunSaveTest, PlayedMissionsAreSavedAndReadBack)
{
    ASSERT_TRUE(open(0, {"5001", "5003", "5002"}));
    ASSERT_TRUE(m_floors->updateScore(4321));
    ASSERT_TRUE(m_floors->updateInsprite(2));
    // A working copy: status changes made on it reach neither the table nor m_floors until
    // saveFloor() is called.
    EndlessFloorLocalData floor = m_floors->getData();
    EXPECT_FALSE(floor.isMossionStarted());
    // An id that is not on this floor is refused, and no mission is added for it.
    EXPECT_FALSE(floor.setMissionStatus("9999", kEndlessMissionWon));
    // A lost mission counts as played, so the run is started, but a lost boss does not count as
    // passed.
    ASSERT_TRUE(floor.setMissionStatus("5003", kEndlessMissionLost));
    ASSERT_TRUE(m_floors->saveFloor(floor));
    EXPECT_TRUE(m_floors->getData().isMossionStarted());
    EXPECT_FALSE(m_floors->getData().isBossPassed(kEndlessMode)) << "the boss was lost";
    floor.setMissionStatus("5003", kEndlessMissionWon);
    floor.setMissionStatus("5001", kEndlessMissionWon);
    ASSERT_TRUE(m_floors->saveFloor(floor));
    EXPECT_TRUE(m_floors->getData().isBossPassed(kEndlessMode));
    EXPECT_EQ(m_floors->getData().getMissionType("5003", kEndlessMode), kEndlessMissionBoss);

    // A second object on the same save has only the table to read from, so equal values prove that
    // nothing lives in the first object's memory alone. Status 3 stands for won and 1 for not
    // played.
    EndlessFloorUserData reread(kEndlessMode);
    ASSERT_TRUE(reread.init());
    EXPECT_EQ(slots(reread.getData()), (std::vector<std::string>{"A=5001_3", "B=5003_3", "C=5002_1"}))
        << "rows without \"_\" are no missions";
    EXPECT_EQ(reread.getScoreMissions(), 4321);
    EXPECT_EQ(reread.getInspireLevel(), 2);
    EXPECT_EQ(reread.getNextMissions(), m_floors->getNextMissions());

    // A reset empties the table and memory together; score and inspire level go back to 0 along
    // with the missions.
    ASSERT_TRUE(m_floors->resetAll());
    EXPECT_TRUE(rows("endless_floor").empty());
    EXPECT_TRUE(m_floors->getData().missions.empty());
    EXPECT_EQ(m_floors->getScoreMissions(), 0);
    EXPECT_EQ(m_floors->getInspireLevel(), 0);
}

// A write that fails leaves the table and memory as they were: no partial floor, no value that only
// memory holds.
TEST_F(RunSaveTest, AFailedFloorWriteChangesNeitherTableNorMemory)
{
    ASSERT_TRUE(open(0, {"5001", "5003"}));
    ASSERT_TRUE(m_floors->updateScore(50));
    const std::vector<std::string> before = rows("endless_floor");
    // Refuses the second of the two new missions, so the write fails halfway, after the first one.
    // The old floor must then be back complete, in the table and in memory.
    refuseInsert("endless_floor", "status", "5006_1");
    EXPECT_FALSE(open(1, {"5004", "5006"}));
    EXPECT_EQ(rows("endless_floor"), before);
    EXPECT_EQ(m_floors->getData().floor, 0);
    EXPECT_EQ(slots(m_floors->getData()), (std::vector<std::string>{"A=5001_1", "B=5003_1"}));

    runSql("DROP TRIGGER refuse_endless_floor");
    refuseInsert("endless_floor", "status", "5003_3");
    // The win is set on a copy. As its row is refused, the mission in memory has to stay not
    // played, or the game would show a win that is lost at the next start.
    EndlessFloorLocalData won = m_floors->getData();
    won.setMissionStatus("5003", kEndlessMissionWon);
    EXPECT_FALSE(m_floors->saveFloor(won));
    EXPECT_EQ(rows("endless_floor"), before);
    EXPECT_EQ(m_floors->getData().missions[1].status, kEndlessMissionNotPlayed);

    runSql("DROP TRIGGER refuse_endless_floor");
    // Score and inspire level are single rows found by the key in the "floor" column, so here the
    // trigger watches that column instead of "status".
    refuseInsert("endless_floor", "floor", "score");
    EXPECT_FALSE(m_floors->updateScore(80));
    EXPECT_EQ(m_floors->getScoreMissions(), 50);
    runSql("DROP TRIGGER refuse_endless_floor");
    refuseInsert("endless_floor", "floor", "insprite");
    EXPECT_FALSE(m_floors->updateInsprite(1));
    EXPECT_EQ(m_floors->getInspireLevel(), 0);
    EXPECT_EQ(rows("endless_floor"), before);
}

class RunHeroesTest : public RunSaveTest {
protected:
    // The mode is chosen per call, because the endless and season towers keep their heroes in
    // separate tables.
    EndlessRoleUserData* heroes(int mode = kEndlessMode) { return getEndlessRoleUserData(mode); }
};

TEST_F(RunHeroesTest, UnusedHeroesAreAliveAndInspiredOnlyAtFullLife)
{
    // No row exists for this hero yet; the defaults are alive, not in the line-up and full life.
    EndlessHeroLocalData fresh = heroes()->getHero("1002");
    EXPECT_EQ(fresh.lifeStatus, kEndlessHeroAlive);
    EXPECT_EQ(fresh.missionStatus, kEndlessHeroNotInLineUp);
    EXPECT_EQ(fresh.hp, 100);

    ASSERT_TRUE(m_floors->updateInsprite(2));
    EXPECT_EQ(heroes()->getHero("1002").hp, 120);
    EXPECT_EQ(heroes(kSeasonMode)->getHero("1002").hp, 100) << "no inspire in the season tower";
    // The bonus is added when reading and never stored: at inspire level 2 a saved 100 reads as
    // 120 while the row still says 100. Storing 120 would apply the bonus twice. A hero at 99 gets
    // none.
    ASSERT_TRUE(heroes()->saveHero({"1002", kEndlessHeroAlive, kEndlessHeroInLineUp, 100}));
    ASSERT_TRUE(heroes()->saveHero({"1003", kEndlessHeroAlive, kEndlessHeroInLineUp, 99}));
    EXPECT_EQ(heroes()->getHero("1002").hp, 120);
    EXPECT_EQ(heroes()->getHero("1003").hp, 99);
    EXPECT_EQ(rows("endless_role"), (std::vector<std::string>{"1002=2|100", "1003=2|99"}));
}

TEST_F(RunHeroesTest, TheLineUpSkipsTheDeadUnlessAllAreAsked)
{
    // The empty id stands for a free place and is left out when the line-up is read back.
    ASSERT_TRUE(heroes()->setBattleHero({"1002", "", "1003", "1004"}));
    ASSERT_TRUE(heroes()->saveHero({"1003", kEndlessHeroDead, kEndlessHeroInLineUp, 0}));
    EXPECT_EQ(heroes()->getBattleHero(true), (std::vector<std::string>{"1002", "1003", "1004"}));
    EXPECT_EQ(heroes()->getBattleHero(false), (std::vector<std::string>{"1002", "1004"}));
    EXPECT_EQ(heroes()->getHero("1003").missionStatus, kEndlessHeroInLineUp);
    EXPECT_EQ(heroes()->getMissionStatus("1005"), kEndlessHeroNotInLineUp);
    const std::vector<std::string> ids = {"1002", "1003"};
    // A status of 0 asks only whether the hero is in the given list; another value must match his
    // life status as well. 1004 is not in the list and fails in any case.
    EXPECT_TRUE(heroes()->isHeroLastBattle(ids, "1003", 0));
    EXPECT_TRUE(heroes()->isHeroLastBattle(ids, "1003", kEndlessHeroDead));
    EXPECT_FALSE(heroes()->isHeroLastBattle(ids, "1003", kEndlessHeroAlive));
    EXPECT_FALSE(heroes()->isHeroLastBattle(ids, "1004", 0));

    EXPECT_FALSE(heroes()->allHeroDead()) << "1002 has no row and counts as alive";
    ASSERT_TRUE(heroes()->saveHero({"1002", kEndlessHeroDead, kEndlessHeroInLineUp, 0}));
    EXPECT_TRUE(heroes()->allHeroDead());
    // The season tower has no line-up here, and an empty one does not count as all dead.
    EXPECT_FALSE(heroes(kSeasonMode)->allHeroDead());

    ASSERT_TRUE(heroes()->resetAll());
    EXPECT_TRUE(rows("endless_role").empty());
    EXPECT_TRUE(heroes()->getBattleHero(true).empty());
}

// The line-up row has its own key, so a hero with the id "1011" keeps his row beside it; an old
// save's "1011" line-up row (no life percent) moves to that key.
TEST_F(RunHeroesTest, TheLineUpNeverSharesARowWithAHero)
{
    ASSERT_TRUE(heroes()->setBattleHero({"1011", "1002"}));
    ASSERT_TRUE(heroes()->saveHero({"1011", kEndlessHeroAlive, kEndlessHeroInLineUp, 40}));
    EXPECT_EQ(heroes()->getBattleHero(true), (std::vector<std::string>{"1011", "1002"}));
    EXPECT_EQ(heroes()->getHero("1011").hp, 40);

    // The season table is created by hand in the old layout before the season heroes are first
    // used; a table that already existed would make the CREATE fail. The empty third column marks
    // the "1011" row as a line-up, since a hero's row carries his life percent.
    runSql("CREATE TABLE season_role (id TEXT, status TEXT, hp TEXT)");
    runSql("INSERT INTO season_role VALUES ('1011', '1003;1002', ''), ('1003', '4', '0')");
    EndlessRoleUserData* oldSave = heroes(kSeasonMode);
    EXPECT_EQ(oldSave->getBattleHero(true), (std::vector<std::string>{"1003", "1002"}));
    EXPECT_EQ(oldSave->getBattleHero(false), std::vector<std::string>{"1002"});
    // The old row is gone and the line-up stands at the end under its new key; the row of hero
    // 1003 is untouched, which is why he is still left out as dead.
    EXPECT_EQ(rows("season_role"), (std::vector<std::string>{"1003=4|0", "lineup=1003;1002|"}));
}

TEST_F(RunHeroesTest, AFailedHeroWriteKeepsTheOldRow)
{
    ASSERT_TRUE(heroes()->saveHero({"1002", kEndlessHeroDead, kEndlessHeroInLineUp, 0}));
    // A hero without a row counts as alive with full life. If the old row were deleted and the new
    // one then refused, a dead hero would come back, so both steps have to succeed or fail
    // together.
    refuseInsert("endless_role", "id", "1002");
    EXPECT_FALSE(heroes()->saveHero({"1002", kEndlessHeroAlive, kEndlessHeroInLineUp, 70}));
    EXPECT_EQ(heroes()->getHero("1002").lifeStatus, kEndlessHeroDead) << "not revived";
    EXPECT_EQ(rows("endless_role"), std::vector<std::string>{"1002=4|0"});
}

// Needs no save or data files, hence a plain TEST without the fixture.
TEST(HeroStatusText, StatusTextsReadAsAliveOrDead)
{
    struct Case {
        const char* text;
        int life;
        bool logged;
    };
    // "2" and "3" both read as alive and "4" as dead. Any other text, the empty one included, is
    // treated as dead and logged with the hero's id.
    for (const Case& c : {Case{"2", kEndlessHeroAlive, false}, Case{"3", kEndlessHeroAlive, false},
                          Case{"4", kEndlessHeroDead, false}, Case{"8", kEndlessHeroDead, true},
                          Case{"", kEndlessHeroDead, true}}) {
        SCOPED_TRACE(c.text);
        EndlessHeroLocalData hero;
        hero.heroId = "1002";
        testing::internal::CaptureStderr();
        hero.initStatus(c.text);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(hero.lifeStatus, c.life);
        EXPECT_EQ(log.find("Hero(1002) life status error") != std::string::npos, c.logged);
    }
    // Writing is narrower than reading: alive is written as "2", so a "3" that was read does not
    // come back as "3". A life status that is neither alive nor dead, such as 40, gives "0".
    EXPECT_EQ((EndlessHeroLocalData{"a", kEndlessHeroAlive, 1, 5}.getStatus()), "2");
    EXPECT_EQ((EndlessHeroLocalData{"a", kEndlessHeroDead, 1, 5}.getStatus()), "4");
    EXPECT_EQ((EndlessHeroLocalData{"a", 40, 1, 5}.getStatus()), "0");
}

} // namespace
