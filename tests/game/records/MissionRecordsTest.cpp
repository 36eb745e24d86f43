/*
 * Loads missions of the sample package the way a battle does and checks the records that come out:
 * triggers, monster groups, drops, bonus percentages, textures and maps. The fixture connects the
 * hooks, points the engine at the package and starts from an empty save directory. Much of the
 * state is shared through the data managers, so a test sets the save's items or the dungeon hero
 * first and loads the mission afterwards. The load reads those values once and puts its monsters
 * in the shared cache, where the next load replaces them.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "game/app/HookConnections.h"
#include "game/common/DataHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/LoadingQueueSeam.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/battle/VZDropItemData.h"
#include "game/data/battle/VZMapData.h"
#include "game/data/battle/VZMapSceneData.h"
#include "game/data/battle/VZMapSceneItemData.h"
#include "game/data/battle/VZMissionCache.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZTriggerData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The sample package with a fresh save, the records connected as at start: the missions a battle
// plays.
class SampleMissions : public ::testing::Test {
protected:
    // The hooks and both paths are set before the user data is first asked for, since the save
    // lives under the writable path. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        HookConnections::connectData();
        HookConnections::connectBattle();
        HookConnections::connectModes();
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
        ASSERT_NE(DataManager::shareDataManager()->getUserData(), nullptr);
    }

    // A test's queue function may hold a reference to a local of its body, so it must not stay set
    // after the body has ended. Clearing the pool then lets go of the autoreleased records.
    void TearDown() override
    {
        LoadingQueueSeam::setQueue(LoadingQueueSeam::kLoadingUi, nullptr);
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The full build of a battle load.
    static VZMissionData* loadBattle(const char* missionId)
    {
        // The order matters: the mission's own record comes first, then its monster groups, then
        // the hand-over to the shared cache. The last step works out the bonus percentages and may
        // use up items of the save, so loading twice is not the same as loading once.
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(missionId);
        mission->initMonsterGroupData(missionId);
        mission->cacheToManager();
        mission->InitEndModeAddAttrPer();
        return mission;
    }

    // The framework builds a new fixture for each test, so each one gets its own directory and no
    // save is carried over.
    qvtest::TempDir m_writable;
};

// Keeps the order of the array. The array must not be null, which rules out missions without drops
// such as 7001.
std::vector<std::string> dropIds(engine::Array* drops)
{
    std::vector<std::string> ids;
    for (engine::Ref* drop : *drops) {
        ids.push_back(static_cast<VZDropData*>(drop)->getID());
    }
    return ids;
}

// Gives null when the mission has no trigger under the key.
VZTriggerData* triggerAt(VZMissionData* mission, intptr_t key)
{
    return static_cast<VZTriggerData*>(mission->getDicTriggers()->objectForKey(key));
}

// The index must be below the number of groups, so check the count first where it is in doubt.
VZMonsterGroupData* groupAt(VZTriggerData* trigger, unsigned int index)
{
    return static_cast<VZMonsterGroupData*>(trigger->getArrayMonsterGroup()->objectAtIndex(index));
}

TEST_F(SampleMissions, StoryMissionHasItsTriggersGroupsObstacleAndDropsPerKind)
{
    // The three triggers have the keys 0 to 2, which makes 3 the first key without one.
    VZMissionData* mission = loadBattle("102");
    EXPECT_EQ(mission->getType(), 1);
    EXPECT_EQ(mission->getMap(), 1);
    EXPECT_EQ(mission->getMinHeros(), 1);
    EXPECT_EQ(mission->getMaxHeros(), 3);
    EXPECT_EQ(mission->getDicTriggers()->count(), 3u);
    ASSERT_NE(triggerAt(mission, 2), nullptr);
    EXPECT_EQ(triggerAt(mission, 3), nullptr);
    EXPECT_FLOAT_EQ(triggerAt(mission, 1)->getPosX(), 1000.0f);
    VZTriggerData* last = triggerAt(mission, 2);
    ASSERT_EQ(last->getArrayMonsterGroup()->count(), 2u);
    EXPECT_EQ(groupAt(last, 0)->getszMonsterData(), std::vector<std::string>{"2003"});
    // One group can mix monsters: two ids are listed, while the total of 4 counts the monsters to
    // appear.
    const VZMonsterGroupData* mixed = groupAt(triggerAt(mission, 0), 0);
    EXPECT_EQ(mixed->getszMonsterData(), (std::vector<std::string>{"2001", "2002"}));
    EXPECT_EQ(mixed->getMonsterTotalNum(), 4);
    EXPECT_EQ(mixed->getType(), 2);

    // A story mission keeps its drops in one array per kind, normal, elite and boss, and leaves
    // the keyed dictionary empty.
    EXPECT_EQ(dropIds(mission->getDropData()), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(dropIds(mission->getDropEliteData()), std::vector<std::string>{"2"});
    EXPECT_EQ(dropIds(mission->getDropBossData()), std::vector<std::string>{"3"});
    EXPECT_EQ(mission->getDicDropDatas()->count(), 0u);
    // The obstacle record exists even when it lists no monsters, so an empty list and not a null
    // record means there are none.
    ASSERT_NE(mission->getObstacle(), nullptr);
    EXPECT_TRUE(mission->getObstacle()->getszMonsterData().empty());
    // 100 percent is the neutral value, meaning no bonus.
    EXPECT_EQ(mission->getEndModeAttackAttrPer(), 100);
    EndModeItem bonus;
    EXPECT_FALSE(mission->getEndModeItemAddAttr(bonus));

    VZMissionData* first = loadBattle("101");
    EXPECT_EQ(first->getObstacle()->getszMonsterData(), std::vector<std::string>{"4001"});
    // For the arena mission the drop array is null and not just empty, while the trigger
    // dictionary exists with no entries.
    VZMissionData* arena = loadBattle("7001");
    EXPECT_EQ(arena->getDropData(), nullptr);
    EXPECT_EQ(arena->getDicTriggers()->count(), 0u);
}

TEST_F(SampleMissions, EndModeUsesUpSingleBonusItemsAndKeysDropsByWave)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The counts must be in the save before the load, which is when they are read.
    save->setVirNumber(EndModeAttackItem, 1, true);
    save->setVirNumber(EndModeDefenseItem, 2, true);
    save->setVirNumber(EndModeRandItem, 1, true);
    VZMissionData* mission = loadBattle("3001");
    // The single attack item is used up and raises attack from 100 to 120. Two defence items are
    // not touched and give nothing, and life has no item, so both stay at 100.
    EXPECT_EQ(mission->getEndModeAttackAttrPer(), 120);
    EXPECT_EQ(mission->getEndModeDefenseAttrPer(), 100);
    EXPECT_EQ(mission->getEndModeLifeAttrPer(), 100);
    EXPECT_EQ(save->getVirNumber(EndModeAttackItem), 0);
    EXPECT_EQ(save->getVirNumber(EndModeDefenseItem), 2);
    // The random item's bonus is kept apart from the three percentages and is handed out through
    // the argument, which is filled when the answer is true.
    EndModeItem bonus;
    ASSERT_TRUE(mission->getEndModeItemAddAttr(bonus));
    EXPECT_EQ(bonus.Kind, 4);
    EXPECT_EQ(bonus.Percent, 150);

    // Here drops are keyed by wave, from 1 to 50. The first argument is the wave and the second
    // the kind, so wave 7 with kind 2 finds record 207, and wave 51 lies past the end and gives
    // null.
    EXPECT_EQ(mission->getDicDropBossDatas()->count(), 50u);
    const VZDropData* wave7 = mission->getMonsterDropData(7, 2);
    ASSERT_NE(wave7, nullptr);
    EXPECT_EQ(wave7->getID(), "207");
    EXPECT_EQ(wave7->getMonsterLevel(), 7);
    EXPECT_EQ(mission->getMonsterDropData(7, 1)->getCopperNum(), 350);
    EXPECT_EQ(mission->getMonsterDropData(51, 1), nullptr);
}

TEST_F(SampleMissions, TowersTakeTheInspirePercentAndKeyDropsByKind)
{
    // Stored before the load, because the tower mission takes its percentages from this record
    // while it is built. Attack and defence rise to 120, life stays at 100.
    ASSERT_TRUE(getEndlessFloorUserData(5)->updateInsprite(2));
    VZMissionData* tower = loadBattle("5001");
    EXPECT_EQ(tower->getEndModeAttackAttrPer(), 120);
    EXPECT_EQ(tower->getEndModeDefenseAttrPer(), 120);
    EXPECT_EQ(tower->getEndModeLifeAttrPer(), 100);
    // A tower has one drop record per kind: asking for wave 7 still gives "5001_2", the mission id
    // joined with kind 2.
    const VZDropData* elite = tower->getMonsterDropData(7, 2);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->getID(), "5001_2");
    EXPECT_EQ(elite->getExp(), 30);
    EXPECT_EQ(tower->getMonsterDropDataEx(7, 2), nullptr);

    // The bonus stored under 5 does not reach this mission, so its attack stays at 100. It has
    // drops for kinds 1 and 3 but none for kind 2.
    VZMissionData* season = loadBattle("6001");
    EXPECT_EQ(season->getEndModeAttackAttrPer(), 100);
    EXPECT_NE(season->getMonsterDropData(1, 1), nullptr);
    EXPECT_EQ(season->getMonsterDropData(1, 2), nullptr);
    EXPECT_NE(season->getMonsterDropData(1, 3), nullptr);
}

TEST_F(SampleMissions, HeroMissionFightsTheDungeonHeroAndDropsItsSoul)
{
    // Both the boss and its drop depend on this id, so it has to be set before the load: role 1003
    // becomes a monster of the mission, and the boss's first item becomes soul 202.
    DataManager::shareDataManager()->setHeroCopyRoleId("1003");
    VZMissionData* mission = loadBattle("20001");
    EXPECT_NE(mission->getMissionCache()->getDicMonsterDataCache()->objectForKey("1003"), nullptr);
    const VZDropData* boss = static_cast<VZDropData*>(mission->getDropBossData()->objectAtIndex(0));
    EXPECT_EQ(static_cast<VZDropItemData*>(boss->getArrayDropItems()->objectAtIndex(0))->getItemID(), 202);

    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID("8001");
    // Three thousand million does not fit a signed 32-bit number, whose highest value is
    // 2147483647, so the copper has to stay 64 bits wide all the way.
    EXPECT_EQ(reward->getCopper(), 3000000000LL);
    EXPECT_EQ(reward->getDiamond(), 20);
}

TEST_F(SampleMissions, MonstersQueueTheirSheetsAndReleaseThemUnderTheLoadedKey)
{
    qvtest::HeadlessEngine engine;
    std::vector<std::string> queued;
    // Takes the place of the loading screen's queue: it notes each sheet and loads it at once
    // under name plus extension, the key that the release has to use later.
    LoadingQueueSeam::setQueue(LoadingQueueSeam::kLoadingUi,
                               [&queued](const std::string& name, const std::string& extension) {
        queued.push_back(name + extension);
        engine::TextureCache::getInstance()->addImage(name + extension);
    });
    loadBattle("101");
    DataCacheManager* cache = DataCacheManager::shareManager();
    EXPECT_EQ(cache->getDicMonsterDataCache()->count(), 4u);
    ASSERT_NE(cache->getDicRoleDataCache()->objectForKey("3001"), nullptr);
    EXPECT_NE(cache->getDicAnimateDataCache()->objectForKey("3001Data.plist"), nullptr);
    for (const char* sheet : {"2001_role.pkm", "2002_role.pkm", "3001_role.pkm", "2003_effdown.pkm"}) {
        EXPECT_NE(std::find(queued.begin(), queued.end(), sheet), queued.end()) << sheet;
        EXPECT_NE(engine::TextureCache::getInstance()->textureForKey(sheet), nullptr) << sheet;
    }
    // Effect sheets are queued only for some monsters: 2003 brings its lower effect, while 2001
    // has no upper one to load.
    EXPECT_EQ(std::find(queued.begin(), queued.end(), "2001_effup.pkm"), queued.end());

    VZMonsterData* goblin = static_cast<VZMonsterData*>(cache->getDicMonsterDataCache()->objectForKey("2001"));
    // The monster remembers the sheets it queued, so that they can be released later.
    EXPECT_EQ(goblin->getQueuedSheets(), std::vector<std::string>{"2001_role.pkm"});
    const VZMonsterData* troll = static_cast<VZMonsterData*>(cache->getDicMonsterDataCache()->objectForKey("2003"));
    EXPECT_EQ(troll->getEnemyType(), 3);
    // The monster's own scale and the scale of its resource record are separate values; 1.5 in one
    // leaves the other at 1.
    EXPECT_FLOAT_EQ(troll->getRoleScale(), 1.5f);
    EXPECT_FLOAT_EQ(troll->getMonsterResData()->getSpriteScale(), 1.0f);
    EXPECT_FLOAT_EQ(troll->getMonsterResData()->getAIDistance(), 120.0f);
    // Preloading again must not list the sheet a second time.
    goblin->preLoadResData();
    EXPECT_EQ(goblin->getQueuedSheets().size(), 1u);

    // A mission without monsters empties the shared cache, and the textures go with it. The cache
    // no longer holds the two monsters read above, so they are not used after this.
    loadBattle("7001");
    EXPECT_EQ(cache->getDicMonsterDataCache()->count(), 0u);
    for (const char* sheet : {"2001_role.pkm", "2002_role.pkm", "3001_role.pkm"}) {
        EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(sheet), nullptr) << sheet;
    }
}

TEST_F(SampleMissions, MapHasItsLayersAndItems)
{
    VZMapData* map = VZMapData::create();
    map->initWithMapID(1);
    EXPECT_EQ(map->getRes(), "map_forest");
    EXPECT_EQ(map->getDicScenData()->count(), 3u);
    const VZMapSceneData* ground =
        static_cast<VZMapSceneData*>(map->getDicScenData()->objectForKey("main"));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getSceneName(), "main");
    EXPECT_EQ(ground->getZorder(), 0) << "the battle layer is drawn in front";
    EXPECT_FLOAT_EQ(ground->getSpeed(), 1.0f);
    // The order of the items is not part of the check, so the whole layer is searched. Name and
    // height must match on the same item, and once found the flag stays set.
    bool line = false;
    for (engine::Ref* object : *ground->getArrayItems()) {
        const VZMapSceneItemData* item = static_cast<VZMapSceneItemData*>(object);
        line = line || (item->getName() == "line" && item->getPositionY() == 120.0f);
    }
    EXPECT_TRUE(line);
}

TEST_F(SampleMissions, SaveReachesMonsterAndChapterRecordsThroughItsHooks)
{
    // Each hook is checked first so that the test stops before calling one that is not connected.
    ASSERT_TRUE(DataHooks::shared().monsterAttribute);
    EXPECT_EQ(DataHooks::shared().monsterAttribute("2001"), "2001");
    ASSERT_TRUE(DataHooks::shared().currentChapters);
    const std::vector<DataHooks::Chapter> chapters = DataHooks::shared().currentChapters();
    // The size is asserted because the lines below read the first entry.
    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_EQ(chapters[0].first, "1");
    EXPECT_EQ(chapters[0].second, (std::vector<std::string>{"101", "102", "4001", "4025", "4026"}));
}

} // namespace
