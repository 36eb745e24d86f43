/*
 * Checks the per-mode records of the two towers, mode 5 for endless and mode 6 for season, and the
 * way scores are stored and sent. An upload packs floor and score into one int through SeasonScore
 * and keeps it in UserDefault under a key chosen by the mode's EndlessTable. With no network in
 * these tests the value stays there, so they can read it back. For the season tower, the key and
 * the board id also depend on the season number.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "engine/storage/UserDefault.h"
#include "game/modes/towers/records/EndlessChestData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/SeasonScore.h"

namespace {

using modestest::ModesFixture;

class TowerTableTest : public ModesFixture {
protected:
    // Gives -1 when the key is missing. A packed score is never negative, so -1 cannot be mistaken
    // for a pending one.
    static int setting(const std::string& key)
    {
        return engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), -1);
    }
};

// Every accessor gives one object per tower mode, made once, and nothing for other modes.
TEST_F(TowerTableTest, OneRecordAndOneStoreOfEachKindPerTowerMode)
{
    // Includes the numbers next to 5 and 6 on both sides. Every accessor returns null for them, so
    // callers holding an arbitrary mode must check.
    for (int other : {0, 3, 4, 7}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(getEndlessTable(other), nullptr);
        EXPECT_EQ(getEndlessFloorData(other), nullptr);
        EXPECT_EQ(getEndlessFloorUserData(other), nullptr);
        EXPECT_EQ(getEndlessRoleUserData(other), nullptr);
        EXPECT_EQ(getEndlessChestData(other), nullptr);
        EXPECT_EQ(getEndlessChestUserData(other), nullptr);
    }
    EXPECT_EQ(getEndlessTable(5)->mode, 5);
    EXPECT_EQ(getEndlessTable(6)->mode, 6);
    EXPECT_EQ(getEndlessTable(6)->floorTable, "season_floor");
    EXPECT_EQ(getEndlessTable(5)->mainUiId, 404);
    EXPECT_EQ(getEndlessTable(6)->floorMoveDistance, -341.0f);
    // These compare pointers: repeated calls must return the same object, or changes made through
    // one would be lost to the other.
    EXPECT_EQ(getEndlessFloorUserData(5), getEndlessFloorUserData(5));
    EXPECT_NE(getEndlessFloorUserData(5), getEndlessFloorUserData(6));
    EXPECT_EQ(getEndlessFloorUserData(6)->getMode(), 6);
    EXPECT_EQ(getEndlessRoleUserData(6)->getMode(), 6);
    EXPECT_EQ(getEndlessChestUserData(5)->getMode(), 5);
    EXPECT_EQ(getEndlessChestData(6)->getMode(), 6);
    EXPECT_EQ(getEndlessFloorData(6)->getMode(), 6);
    EXPECT_EQ(getEndlessFloorData(5), getEndlessFloorData(5));
}

TEST_F(TowerTableTest, ScorePackingKeepsFloorAndScoreInOneValue)
{
    struct Case {
        int floor;
        int score;
        int packed;
        int floorBack;
        int scoreBack;
    };
    // The value is floor * 4194304 + score, so the score has 22 bits and the floor the 9 above
    // them. Floor 511 with score 4194303 gives 2147483647, the largest int, so both parts are
    // clamped before packing: 600 becomes 511 and 5000000 becomes 4194303. If either part is
    // negative, the whole value is 0.
    const Case cases[] = {
        {100, 45238, 100 * 4194304 + 45238, 100, 45238},
        {0, 0, 0, 0, 0},
        {511, 4194303, 2147483647, 511, 4194303},
        {600, 7, 511 * 4194304 + 7, 511, 7},
        {3, 5000000, 3 * 4194304 + 4194303, 3, 4194303},
        {-1, 10, 0, 0, 0},
        {10, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + "," + std::to_string(c.score));
        SeasonScore client;
        EXPECT_EQ(client.initFromClient(c.floor, c.score, true), c.packed);
        SeasonScore server;
        ASSERT_TRUE(server.initFromServer(c.packed, true));
        EXPECT_EQ(server.getFloorID(), c.floorBack);
        EXPECT_EQ(server.getScore(), c.scoreBack);
    }
    SeasonScore server;
    EXPECT_FALSE(server.initFromServer(-1, false));
    // The cast picks the String overload, as a bare null would not say which one is meant.
    EXPECT_FALSE(server.initFromServer(static_cast<const engine::String*>(nullptr), false));
    // 419475638 is 100 * 4194304 + 45238, the first row of the table above given as text.
    ASSERT_TRUE(server.initFromServer(engine::String::create("419475638"), false));
    EXPECT_EQ(server.getFloorID(), 100);
    EXPECT_EQ(server.getScore(), 45238);
}

// Without network the packed result stays pending, exactly, under the mode's key.
TEST_F(TowerTableTest, AnUnsentScoreStaysPendingUnderTheModesKey)
{
    struct Case {
        int mode;
        int score;
        int floor;
        const char* key;
        int pending;
    };
    // The mode 5 rows share one key, and each replaces the value before it even when it is lower:
    // the negative score of the third row overwrites floor 511 with 0. For mode 6, season -1 means
    // the season from the package data, here 1.
    const Case cases[] = {
        {5, 45238, 100, "gameFightScore_new", 100 * 4194304 + 45238},
        {5, 9, 600, "gameFightScore_new", 511 * 4194304 + 9},
        {5, -3, 4, "gameFightScore_new", 0},
        {6, 4194304, 2, "gameSeasonScore_1", 2 * 4194304 + 4194303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // False means the score was not sent; it has still been stored.
        EXPECT_FALSE(getEndlessTable(c.mode)->uploadEnldessScore(c.score, c.floor, -1));
        EXPECT_EQ(setting(c.key), c.pending);
    }
    EXPECT_EQ(getEndlessTable(6)->getEndlessGameFightScoreKey(3), "gameSeasonScore_3");
    // An explicit season has a key of its own, so this does not touch the score waiting for season
    // 1. Floor 1 with score 1 packs to 4194305.
    EXPECT_FALSE(getEndlessTable(6)->uploadEnldessScore(1, 1, 3));
    EXPECT_EQ(setting("gameSeasonScore_3"), 4194305);
}

// A pending score leaves only past the story's tower gate (mission 4025); nothing pending is -1.
TEST_F(TowerTableTest, APendingScoreWaitsForTheTowerGate)
{
    // The value must be present for the upload to be tried at all, and 0 is the edge case, easily
    // taken for nothing pending.
    engine::UserDefault::getInstance()->setIntegerForKey("gameFightScore_new", 0);
    const EndlessTable* endless = getEndlessTable(5);
    struct Case {
        const char* mission;
        const char* logged;
    };
    // Both calls return false, so the logged line is what tells them apart: at 4024 the gate stops
    // the upload, at 4025 it gets through and fails at the network.
    for (const Case& c : {Case{"4024", "current mission id:4024,endless mission id:4025"},
                          Case{"4025", "network did not connect."}}) {
        SCOPED_TRACE(c.mission);
        m_save->setMission(c.mission, 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(endless->uploadEnldessLocalScore(-1));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.logged), std::string::npos);
        EXPECT_EQ(setting("gameFightScore_new"), 0) << "a packed 0 is pending like any value";
    }
}

TEST_F(TowerTableTest, BoardIdsFollowTheModeAndThePackageSeason)
{
    // With season 2 in the package, -1 resolves to 2 while an explicit 4 is kept. The endless
    // board has no seasons and ignores the argument.
    overrideDataFile("data/seasonTower.txt", R"({"season": {"ID": "2"}})");
    EXPECT_EQ(getEndlessTable(5)->getEndlessScoreBid(-1)->getString(), "RVQ_SCROE_new");
    EXPECT_EQ(getEndlessTable(5)->getEndlessScoreBid(7)->getString(), "RVQ_SCROE_new");
    EXPECT_EQ(getEndlessTable(6)->getEndlessScoreBid(-1)->getString(), "RVQ_SEASON_SCORE_2");
    EXPECT_EQ(getEndlessTable(6)->getEndlessScoreBid(4)->getString(), "RVQ_SEASON_SCORE_4");
    EXPECT_EQ(getEndlessTable(6)->getEndlessGameFightScoreKey(-1), "gameSeasonScore_2");
}

} // namespace
