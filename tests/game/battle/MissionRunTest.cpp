#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/ArenaTeams.h"

namespace {

using battletest::MissionRun;
using qvtest::ArenaTeams;

// One battle of each sample mission type, won by the auto pilot or lost by a hero who walks in
// and does nothing, with the screen that follows the settlement and the digest of every step.
// A change meant to alter battles changes the digests in the same commit, with the reason.
// The save as it stood when the battle began.
struct Before {
    long long coins = 0;
    long long diamonds = 0;
    int chests = 0;
};

using Check = void (*)(const Before& before);

struct RunCase {
    const char* name;
    int type;
    const char* mission;
    std::vector<std::string> heroes;
    bool fights;
    int result;
    int screen;
    const char* golden;
    Check check;
};

UserData* theSave()
{
    return DataManager::shareDataManager()->getUserData();
}

VZMissionManager* theBattle()
{
    return VZMission::currentMission()->getMissionManager();
}

long long coins()
{
    return static_cast<long long>(theSave()->getVirNumber(1));
}

int droppedCoins()
{
    const auto* coin = dynamic_cast<BackPackItemData*>(theBattle()->getDicDropItems()->objectForKey(intptr_t(1)));
    return coin ? coin->getItemNum() : 0;
}

// The experience of a hero in the save file.
int savedExp(const std::string& heroId)
{
    RoleData* row = theSave()->getRoleDataByID(heroId);
    return std::atoi(row->getSqlResult("exp", row->rowCondition()).c_str());
}

int missionStatus(int mode, const std::string& missionId)
{
    for (const EndlessMissionLocalData& mission : getEndlessFloorUserData(mode)->getData().missions) {
        if (mission.missionId == missionId) {
            return mission.status;
        }
    }
    return -1;
}

// A won story mission at the player's progress advances it and is a first pass: the win screen
// grants the mission's coins and first-pass diamonds at once; every coin dropped reaches the save
// once, on the way back to the city.
void storyWon(const Before& before)
{
    VZResultManager* result = VZResultManager::shareManager();
    EXPECT_EQ(theSave()->getMissionByType(1), "102");
    EXPECT_TRUE(result->getFirstPass());
    EXPECT_EQ(result->getBossLevel(), 0);
    EXPECT_GT(savedExp("1002"), 0) << "the heroes' experience is in the save";
    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID("101");
    const long long granted = before.coins + reward->getCopper();
    EXPECT_EQ(static_cast<long long>(theSave()->getVirNumber(2)), before.diamonds + reward->getDiamond());
    const int dropped = droppedCoins();
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(coins(), granted) << "dropped coins wait for the way back";
    result->returnMainCity();
    EXPECT_EQ(coins(), granted + dropped);
    result->pickupDropItems();
    EXPECT_EQ(coins(), granted + dropped) << "a second collection gives nothing";
    EXPECT_EQ(theBattle()->getDicDropItems()->count(), 0u);
    EXPECT_EQ(theBattle()->getArrayDropItems()->count(), 0u);
}

// A lost story mission keeps the progress and the drops, and offers a gift pack.
void storyLost(const Before& before)
{
    EXPECT_EQ(theSave()->getMissionByType(1), "102");
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(210)) << "a gift pack on offer";
    VZResultManager::shareManager()->returnMainCity();
    EXPECT_EQ(coins(), before.coins);
}

void rewardWon(const Before&)
{
    EXPECT_EQ(VZResultManager::shareManager()->getBossLevel(), 1) << "world boss 8001";
}

// Outside the story no gift pack follows a loss.
void noGiftPack(const Before&)
{
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(210));
}

// The end mode's win screen comes without the story's grants.
void endModeWon(const Before& before)
{
    EXPECT_FALSE(VZResultManager::shareManager()->getFirstPass());
    EXPECT_FALSE(VZResultManager::shareManager()->getMissionAdvanced());
    EXPECT_EQ(theSave()->getMissionByType(3), "3001");
    EXPECT_EQ(theSave()->getTaskData(), "") << "no task counted";
    noGiftPack(before);
}

// A won tower floor keeps its living heroes' life, marks the mission won, fills the chest bag with
// the chests it dropped and keeps the run's score.
void towerWon(int mode, const Before& before)
{
    EXPECT_EQ(missionStatus(mode, theBattle()->getMissionData()->getMissionID()), kEndlessMissionWon);
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    EXPECT_EQ(heroes->getHero("1002").lifeStatus, kEndlessHeroAlive);
    EXPECT_GT(heroes->getHero("1002").hp, 0);
    int dropped = 0;
    for (const EndlessChestLocalData& chest : theBattle()->getListChest()) {
        dropped += chest.count;
    }
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(getEndlessChestUserData(mode)->getAllChestCount(), before.chests + dropped);
    EXPECT_GT(getEndlessFloorUserData(mode)->getScoreMissions(), 0);
}

void endlessWon(const Before& before)
{
    towerWon(5, before);
}

void seasonWon(const Before& before)
{
    towerWon(6, before);
}

// A lost tower floor ends the run: the heroes fall, the mission is lost, the day's run is used.
void towerLost(int mode, const char* playKey)
{
    EXPECT_TRUE(getEndlessRoleUserData(mode)->allHeroDead());
    EXPECT_EQ(missionStatus(mode, theBattle()->getMissionData()->getMissionID()), kEndlessMissionLost);
    EXPECT_EQ(getEndlessRoleUserData(mode)->getHero("1003").lifeStatus, kEndlessHeroDead);
    EXPECT_TRUE(DataManager::shareDataManager()->getSelectRoles().empty());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(playKey, -1000), 0);
}

void endlessLost(const Before&)
{
    towerLost(5, "gameTowerNum");
}

void seasonLost(const Before&)
{
    towerLost(6, "gameSeasonNum");
}

void arenaWon(const Before&)
{
    EXPECT_EQ(ArenaTeams::lastResult(), 1);
    EXPECT_GT(VZResultManager::shareManager()->getBattleTime(), 0);
}

void arenaLost(const Before&)
{
    EXPECT_EQ(ArenaTeams::lastResult(), 2);
}

const RunCase kRuns[] = {
    {"StoryWon", 1, "101", {"1002", "1003"}, true, 1, 41, "bf8eda6dc9a50d0b", storyWon},
    {"StoryLost", 1, "102", {"1003"}, false, 2, 40, "774963801640210c", storyLost},
    {"RewardWon", 2, "8001", {"1002", "1003"}, true, 1, 41, "57a3c9470448661b", rewardWon},
    {"RewardLost", 2, "8001", {"1003"}, false, 2, 40, "92fc5a80fc0262e1", noGiftPack},
    {"EndModeWon", 3, "3001", {"1002", "1003"}, true, 1, 41, "3fea5d90cc54a43f", endModeWon},
    {"EndModeLost", 3, "3001", {"1003"}, false, 2, 40, "cb96ec9e21c3a9b1", noGiftPack},
    {"HeroDungeonWon", 4, "20001", {"1002", "1003"}, true, 1, 218, "afe37456b0528715", nullptr},
    {"HeroDungeonLost", 4, "20001", {"1003"}, false, 2, 218, "8de131d9ed17cd4b", nullptr},
    {"EndlessFloorWon", 5, "5001", {"1002", "1003"}, true, 1, 406, "80be3d0b42f27b8d", endlessWon},
    {"EndlessFloorLost", 5, "5001", {"1003"}, false, 2, 0, "82486447bba47f47", endlessLost},
    {"SeasonFloorWon", 6, "6001", {"1002", "1003"}, true, 1, 406, "62302546cd51ad6f", seasonWon},
    {"SeasonFloorLost", 6, "6001", {"1003"}, false, 2, 0, "0f4368b38a1e4c34", seasonLost},
    {"ArenaWon", 7, "7001", {}, true, 1, 313, "b2998dbb5c88dce8", arenaWon},
    {"ArenaLost", 7, "7001", {}, false, 2, 313, "4d34b5da7d08b00d", arenaLost},
};

void PrintTo(const RunCase& run, std::ostream* out)
{
    *out << run.name;
}

const char* const kWalkIn = "0 1\n";

class SampleRun : public MissionRun, public ::testing::WithParamInterface<RunCase> {
protected:
    // What the screens before the battle would have set up: the player's story progress at the
    // mission, the dungeon's hero, a tower run on its first floor (where a lost floor is the run's
    // last: its other hero fell before), both arena teams.
    void prepare(const RunCase& run)
    {
        save()->setMission(run.mission, run.type);
        data()->setHeroCopyRoleId(run.type == 4 ? "1005" : "");
        if (run.type == 5 || run.type == 6) {
            ASSERT_TRUE(getEndlessFloorUserData(run.type)->openFloor(getEndlessFloorData(run.type)->getFloor(0),
                {{run.mission, kEndlessMissionNormal}}));
            if (!run.fights) {
                ASSERT_TRUE(getEndlessRoleUserData(run.type)->saveHero({"1002", kEndlessHeroDead, kEndlessHeroInLineUp, 0}));
            }
        }
        if (run.type == 7) {
            ArenaTeams::set(run.fights ? ArenaTeams::Team{"1002", "", "1003"} : ArenaTeams::Team{"1003", "", ""},
                {"", "1004", "1005"}, {{"1004", {120, 25, 700, 600}}, {"1005", {90, 70, 1400, 300}}});
        }
    }

    int playRun(const RunCase& run)
    {
        return run.fights ? playAuto(9000) : playScript(qvtest::BattleScript(kWalkIn), 9000);
    }
};

TEST_P(SampleRun, EndsInItsResultScreenAndDigest)
{
    const RunCase& run = GetParam();
    prepare(run);
    Before before;
    before.coins = coins();
    before.diamonds = static_cast<long long>(save()->getVirNumber(2));
    before.chests = getEndlessChestUserData(run.type == 6 ? 6 : 5)->getAllChestCount();
    ASSERT_TRUE(enter(run.type, run.mission, run.heroes));
    const int frames = playRun(run);
    const std::string script = run.fights ? m_pilot.script().text() : kWalkIn;
    ASSERT_LT(frames, 9000) << "no settlement; script:\n" << script << "world:\n" << world();
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), run.result);
    if (run.screen) {
        EXPECT_TRUE(ui()->hasUIObject(run.screen)) << "screen " << run.screen;
    } else {
        EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity) << "back to the city";
    }
    EXPECT_EQ(battleCount(), 1) << "the HUD counts the battle once";
    EXPECT_EQ(runDigest(), run.golden) << frames << " frames; script:\n" << script << "world:\n" << world();
    if (run.check) {
        run.check(before);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, SampleRun, ::testing::ValuesIn(kRuns),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The auto pilot's battle, replayed in the same process from the script it recorded: every step
// of the world is the same.
TEST_F(MissionRun, TheSameSeedAndScriptPlayTheSameBattle)
{
    ASSERT_TRUE(enter(3, "3001", {"1002", "1003"}));
    ASSERT_LT(playAuto(9000), 9000);
    const std::vector<uint64_t> first = m_digests;
    const std::string firstRun = runDigest();
    const qvtest::BattleScript script(m_pilot.script().text());

    ASSERT_TRUE(enter(3, "3001", {"1002", "1003"}));
    ASSERT_LT(playScript(script, 9000), 9000);
    ASSERT_EQ(m_digests.size(), first.size()) << "script:\n" << script.text();
    for (size_t step = 0; step < first.size(); ++step) {
        ASSERT_EQ(m_digests[step], first[step]) << "step " << step << "; script:\n" << script.text();
    }
    EXPECT_EQ(runDigest(), firstRun);
}

} // namespace
