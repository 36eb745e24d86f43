/*
 * Feeds small hand-written tables to the record classes and to DataCacheManager, and checks which
 * column each getter reads, which leading rows are skipped, how records link to each other and
 * what an absent row gives. Each test builds a DataPackage first and only then asks for a shared
 * manager, because the tables are read on that first use; a setting that steers the load, such as
 * the user type, must be stored before it as well. Tables whose single rows are fetched by
 * initWith name their key columns.
 */
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/storage/UserDefault.h"
#include "game/data/tables/AchievementsData.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ExpData.h"
#include "game/data/tables/LoadingAlertData.h"
#include "game/data/tables/LoadingAlertItemData.h"
#include "game/data/tables/LotteryData.h"
#include "game/data/tables/LotteryDataManager.h"
#include "game/data/tables/ReChargeData.h"
#include "game/data/tables/ReChargeItemData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/tables/UpStarRoleData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/battle/VZRemoteAttackData.h"
#include "game/data/battle/VZShakeData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using qvtest::Rows;
using qvtest::tableSql;

// A table whose first columns carry the names that single-row readers select by, the others
// numbered c<i>: the given non-data rows, then the data rows.
std::string table(const std::string& name, size_t columns, const Rows& rows,
                  std::vector<std::string> names = {})
{
    // Starts after the names given, so {"id"} with three columns gives id, c1, c2.
    for (size_t i = names.size(); i < columns; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    return tableSql(name, names, rows);
}

// A non-data row: the editors' notes, which no reader may take for data.
std::vector<std::string> note(size_t columns)
{
    return std::vector<std::string>(columns, "note");
}

// The cast is unchecked: T must be the type the array really holds, and the index must be below
// count(), which the callers assert first.
template <typename T>
T* at(engine::Array* array, unsigned int index)
{
    return static_cast<T*>(array->objectAtIndex(index));
}

// The cache is keyed by the ID in the second column, not by k1 or k2. A seasonItemdata row with an
// ID known from itemdata replaces the earlier record, so three data rows leave two entries.
TEST(StaticRecordsTest, ItemsSkipTwoRowsAndSeasonRowsReplaceEarlierOnes)
{
    qvtest::DataPackage package({
        table("itemdata", 18,
              {note(18), note(18),
               {"k1", "101", "药水", "1", "2", "3", "4", "5", "6", "icon.png", "desc", "detail",
                "50", "99", "2", "7", "small.png", "drop.png"},
               {"k2", "102", "石头", "", "", "", "", "", "", "", "", "", "", "", "0", "", "", ""}}),
        table("seasonItemdata", 18,
              {note(18), note(18),
               {"k1", "102", "赛季石头", "0", "4", "0", "0", "1", "5", "", "", "", "9", "1", "0",
                "0", "", ""}}),
    });
    DataCacheManager* cache = DataCacheManager::shareManager();
    EXPECT_EQ(cache->getDicItemDataCache()->count(), 2u);

    const ItemData* item = cache->getItemDataByID(101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getName(), "药水");
    EXPECT_EQ(item->getBagType(), 1);
    EXPECT_EQ(item->getBigType(), 2);
    EXPECT_EQ(item->getSubType(), 3);
    EXPECT_EQ(item->getSequence(), 4);
    EXPECT_EQ(item->getLV(), 5);
    EXPECT_EQ(item->getQuality(), 6);
    EXPECT_EQ(item->getIcon(), "icon.png");
    EXPECT_EQ(item->getDesc(), "desc");
    EXPECT_EQ(item->getDetail(), "detail");
    EXPECT_EQ(item->getPrice(), 50);
    EXPECT_EQ(item->getFoldCount(), 99);
    // The column holds 2 here, so a value other than 1 also counts as true.
    EXPECT_TRUE(item->getISCanUse());
    EXPECT_EQ(item->getCopyID(), 7);
    EXPECT_EQ(item->getSmallIcon(), "small.png");
    EXPECT_EQ(item->getDropIcon(), "drop.png");

    EXPECT_EQ(cache->getItemDataByID(102)->getName(), "赛季石头");
    EXPECT_FALSE(cache->getItemDataByID(102)->getISCanUse());
    EXPECT_EQ(cache->getItemDataByID(103), nullptr);

    ItemData* copy = ItemData::create();
    ItemData* cached = cache->getItemDataByID(101);
    // initWith takes over the table fields but not the level: the cached item is at 4 and the copy
    // stays at 0.
    cached->setItemLV(4);
    copy->initWith(cached);
    EXPECT_EQ(copy->getID(), 101);
    EXPECT_EQ(copy->getIcon(), "icon.png");
    EXPECT_EQ(copy->getItemLV(), 0);
}

// hit and lucky_day_free have one leading non-data row, the other three tables have two. A reader
// that skipped too few would turn a note row into a record, which the zero counts and the failed
// search for "note" rule out.
TEST(StaticRecordsTest, TablesWithOnlyTheirNonDataRowsYieldNothing)
{
    qvtest::DataPackage package({
        table("itemdata", 18, {note(18), note(18)}),
        table("tasks", 10, {note(10), note(10)}),
        table("roleinfo", 17, {note(17), note(17)}),
        table("hit", 8, {note(8)}),
        table("lucky_day_free", 3, {note(3)}),
    });
    DataCacheManager* cache = DataCacheManager::shareManager();
    EXPECT_EQ(cache->getDicItemDataCache()->count(), 0u);
    EXPECT_EQ(cache->getDicHitCache()->count(), 0u);
    EXPECT_EQ(cache->getTaskData()->getArrayTaskData()->count(), 0u);
    EXPECT_EQ(cache->getTaskData()->getTaskDataWithID("note"), nullptr);
    EXPECT_EQ(RoleInfoData::create()->getArrayItemsData()->count(), 0u);
    EXPECT_EQ(LotteryDataManager::share()->getLotteryDatas()->count(), 0u);
    // With an empty schedule there is no first entry to fall back on, so the answer is empty.
    EXPECT_EQ(LotteryDataManager::share()->getLotterDataOn("5/3/2024"), "");
}

// The cache key is the item ID in the second column, 1101, while the first column, 7, is kept as
// the main key.
TEST(StaticRecordsTest, EquipmentBasesReadFromTheFirstColumnWithCritScaled)
{
    qvtest::DataPackage package({table(
        "equipbase", 9,
        {note(9), note(9),
         {"7", "1101", "铁剑", "2", "15", "120;0;800;0.05", "12;0;80;0.001", "20", "1.5"}})});
    const EquipBaseData* base = static_cast<EquipBaseData*>(
        DataCacheManager::shareManager()->getDicEquipBaseDataCache()->objectForKey(intptr_t(1101)));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getMainKey(), 7);
    EXPECT_EQ(base->getName(), "铁剑");
    EXPECT_EQ(base->getStar(), 2);
    EXPECT_EQ(base->getEquipMaxLv(), 15);
    EXPECT_EQ(base->getBasePrice(), 20);
    EXPECT_FLOAT_EQ(base->getPriceModulus(), 1.5f);

    // The place in the list is the attribute type. 120;0;800;0.05 gives types 0, 2 and 3, as a
    // zero makes no entry, and type 3 is scaled by 10000 so that 0.05 becomes the integer 500.
    const engine::Dictionary* values = base->getDicEquipValues();
    EXPECT_EQ(values->count(), 3u);
    EXPECT_EQ(static_cast<engine::Integer*>(values->objectForKey(intptr_t(0)))->getValue(), 120);
    EXPECT_EQ(values->objectForKey(intptr_t(1)), nullptr);
    EXPECT_EQ(static_cast<engine::Integer*>(values->objectForKey(intptr_t(2)))->getValue(), 800);
    EXPECT_EQ(static_cast<engine::Integer*>(values->objectForKey(intptr_t(3)))->getValue(), 500);
    const engine::Dictionary* adds = base->getDicEquipValuesAdd();
    // Growths are stored as text with six decimals, not as Integer objects. Type 3 gets the same
    // factor as its base: 0.001 x 10000 gives 10.000000.
    EXPECT_EQ(adds->valueForKey(intptr_t(0))->getString(), "12.000000");
    EXPECT_EQ(adds->valueForKey(intptr_t(2))->getString(), "80.000000");
    EXPECT_EQ(adds->valueForKey(intptr_t(3))->getString(), "10.000000");
}

TEST(StaticRecordsTest, HeroCatalogueAndUpStarTables)
{
    qvtest::DataPackage package({
        table("roleinfo", 17,
              {note(17), note(17),
               {"k", "1002", "剑士", "img", "icon", "des", "2", "3", "300", "240", "1", "1", "1", "80",
                "1", "1", "201:10"}}),
        table("Consume", 12,
              {note(12), note(12),
               {"9", "1002", "剑士", "3", "201", "30", "301", "2", "1", "0", "2", "50"}}),
        table("Base_value", 16,
              {note(16), note(16),
               {"1002", "剑士", "20", "10", "200", "30", "25", "20", "60", "2", "1", "20", "5", "4",
                "3", "10"}}),
    });
    RoleInfoData* catalogue = RoleInfoData::create();
    ASSERT_EQ(catalogue->getArrayItemsData()->count(), 1u);
    const RoleInfoItemData* hero = catalogue->getRoleInfoItemData("1002");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getName(), "剑士");
    EXPECT_EQ(hero->getImage(), "img");
    EXPECT_EQ(hero->getIcon(), "icon");
    EXPECT_EQ(hero->getDes(), "des");
    EXPECT_EQ(hero->getStar(), 2);
    EXPECT_EQ(hero->getPriceType(), 3);
    EXPECT_EQ(hero->getPrice(), 300);
    EXPECT_EQ(hero->getSaleSellNumber(), 240);
    EXPECT_EQ(hero->getIsSale(), 1);
    EXPECT_EQ(hero->getConvertNum(), 80);
    EXPECT_EQ(hero->getOwned(), "1");
    EXPECT_EQ(hero->getSoulStone(), "201:10");
    // The lookup compares the whole ID; a trailing space is enough to miss.
    EXPECT_EQ(catalogue->getRoleInfoItemData("1002 "), nullptr);

    // These are the values a record has before a row is read into it; the price starts at 100, not
    // 0.
    const RoleInfoItemData* fresh = RoleInfoItemData::create();
    EXPECT_EQ(fresh->getPrice(), 100);
    EXPECT_EQ(fresh->getStar(), 1);
    EXPECT_EQ(fresh->getPriceType(), 1);
    EXPECT_EQ(fresh->getSoulStone(), "0:0");
    EXPECT_EQ(fresh->getOwned(), "");

    DataCacheManager* cache = DataCacheManager::shareManager();
    const UpStarData* cost = cache->getUpStarDataById("1002");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getInstantiateID(), "9");
    EXPECT_EQ(cost->getStar(), 3);
    EXPECT_EQ(cost->getSoulNum(), 30);
    EXPECT_EQ(cost->getStarID(), "301");
    EXPECT_EQ(cost->getGemNum(), 50);
    EXPECT_EQ(cost->getConsumeType(), 1);
    EXPECT_EQ(cache->getUpStarDataById("1003"), nullptr);

    const UpStarRoleData* star =
        static_cast<UpStarRoleData*>(cache->getDicStarData()->objectForKey("1002"));
    ASSERT_NE(star, nullptr);
    // Base_value has the hero ID in its first column, with no key column before it. After the name
    // come three star bases, four numbers whose first and last are the Q and R damage, three star
    // growths, and four numbers whose first and last are the Q and R growth.
    EXPECT_EQ(star->StarBase, (std::vector<float>{20, 10, 200}));
    EXPECT_EQ(star->getQDamage(), 30);
    EXPECT_EQ(star->getRDamage(), 60);
    EXPECT_EQ(star->StarGrowth, (std::vector<float>{2, 1, 20}));
    EXPECT_EQ(star->getQGrow(), 5);
    EXPECT_EQ(star->getRGrow(), 10);
}

TEST(StaticRecordsTest, TasksAchievementsChestsTipsAndPacks)
{
    qvtest::DataPackage package({
        table("tasks", 10,
              {note(10), note(10), {"t1", "msg", "7", "3", "1", "2", "20", "1002", "icon", "name"}}),
        table("achievements_free", 5, {note(5), note(5), {"a1", "describe", "2", "10", "ach_key"}}),
        table("chest", 10,
              {note(10), note(10),
               {"3", "3", "黄金宝箱", "icon", "des", "2", "300", "2700", "70;25;5", "3"}},
              {"id"}),
        table("loading", 2, {note(2), note(2), {"1", "tip one"}, {"2", "tip two"}}),
        table("recharge", 8,
              {note(8), note(8), {"1", "diamond_60", "icon", "2", "99", "60", "1", "6"}}),
    });
    DataCacheManager* cache = DataCacheManager::shareManager();
    const TaskItemData* task = cache->getTaskData()->getTaskDataWithID("t1");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getTaskMsg(), "msg");
    EXPECT_EQ(task->getRequirement(), 7);
    EXPECT_EQ(task->getAmount(), 3);
    EXPECT_EQ(task->getType(), 2);
    EXPECT_EQ(task->getQuantity(), 20);
    EXPECT_EQ(task->getDuplicate(), "1002");
    EXPECT_EQ(task->getName(), "name");

    ASSERT_EQ(cache->getAchievementsData()->getArrayAchievementsData()->count(), 1u);
    const auto* achievement =
        at<AchievementsItemData>(cache->getAchievementsData()->getArrayAchievementsData(), 0);
    EXPECT_EQ(achievement->getID(), "a1");
    EXPECT_EQ(achievement->getType(), 2);
    EXPECT_EQ(achievement->getData(), 10);
    EXPECT_EQ(achievement->getKey(), "ach_key");

    ASSERT_EQ(cache->getArrayChestData()->count(), 1u);
    const ChestData* chest = at<ChestData>(cache->getArrayChestData(), 0);
    EXPECT_EQ(chest->getID(), 3);
    EXPECT_EQ(chest->getVirtualType(), 2);
    EXPECT_EQ(chest->getTenPrice(), 2700);
    EXPECT_EQ(chest->getProbability(), (std::vector<int>{70, 25, 5}));
    EXPECT_EQ(chest->getStar(), 3);
    // initWith(3) fetches a single row by the column named id, which is why the chest table names
    // its first column.
    ChestData* byId = ChestData::create();
    byId->initWith(3);
    EXPECT_EQ(byId->getName(), "黄金宝箱");

    engine::Array* tips = cache->getLoadingAlertData()->getArrayAlerts();
    ASSERT_EQ(tips->count(), 2u);
    EXPECT_EQ(at<LoadingAlertItemData>(tips, 1)->getAlert(), "tip two");

    engine::Array* packs = ReChargeData::create()->getArrayReChargeData();
    ASSERT_EQ(packs->count(), 1u);
    // The pack's ID is the text in the second column, not the row number in the first.
    EXPECT_EQ(at<ReChargeItemData>(packs, 0)->getID(), "diamond_60");
    EXPECT_EQ(at<ReChargeItemData>(packs, 0)->getNum(), 60);
    EXPECT_EQ(at<ReChargeItemData>(packs, 0)->getPriceRmb(), 6);
}

// A row is a number, a from-to range in day/month/year and a text. getLotterDataOn returns the
// range and text of the row that holds the given day, joined by a semicolon.
TEST(StaticRecordsTest, LuckyWheelScheduleLoadsEveryRowAfterItsOneNonDataRow)
{
    qvtest::DataPackage package({table(
        "lucky_day_free", 3,
        {note(3), {"1", "1/3/2024-3/3/2024", "first"}, {"2", "4/3/2024-10/3/2024", "second"}})});
    LotteryDataManager* lottery = LotteryDataManager::share();
    engine::Array* schedule = lottery->getLotteryDatas();
    ASSERT_EQ(schedule->count(), 2u);
    EXPECT_EQ(at<LotteryData>(schedule, 1)->getLotteryTimeFrom(), "4/3/2024");
    EXPECT_EQ(at<LotteryData>(schedule, 1)->getLotteryTimeTo(), "10/3/2024");
    // 5/3/2024 lies between 4/3/2024 and 10/3/2024 only when compared as dates; as text, 5 would
    // sort after 10.
    EXPECT_EQ(lottery->getLotterDataOn("5/3/2024"), "4/3/2024-10/3/2024;second");
    EXPECT_EQ(lottery->getLotterDataOn("2/3/2024"), "1/3/2024-3/3/2024;first");
    // No row covers this day, so the day becomes its own range and the text of the first row is
    // used.
    EXPECT_EQ(lottery->getLotterDataOn("11/3/2024"), "11/3/2024-11/3/2024;first");
}

// A single data row is both first and last, so a loop that dropped one row too many at either end
// would leave the list empty.
TEST(StaticRecordsTest, LuckyWheelScheduleOfOneEntryIsKept)
{
    qvtest::DataPackage package(
        {table("lucky_day_free", 3, {note(3), {"1", "1/3/2024-3/3/2024", "only"}})});
    EXPECT_EQ(LotteryDataManager::share()->getLotteryDatas()->count(), 1u);
    EXPECT_EQ(LotteryDataManager::share()->getLotterDataOn("2/3/2024"), "1/3/2024-3/3/2024;only");
}

// In hit, the fifth column names a hitLevel row and the seventh a beAttack type. hit_a of role
// 1002 points to 1 and 2, which exist; hit_b points to 9 and "missing", which do not. hit has one
// leading non-data row, the other tables two.
TEST(StaticRecordsTest, CombatTablesAndTheirLinks)
{
    qvtest::DataPackage package({
        table("beAttack", 3, {note(3), note(3), {"2", "3", "0"}}, {"type"}),
        table("hitLevel", 8, {note(8), note(8), {"1", "1", "2", "3", "15", "0.5", "2", "0"}},
              {"id"}),
        table("hit", 8,
              {note(8), {"1", "1002", "hit_a", "eff", "1", "4", "2", "1.5"},
               {"2", "1002", "hit_b", "eff2", "9", "1", "missing", "2"},
               {"3", "1003", "hit_a", "eff3", "1", "1", "2", "1"}}),
        table("shake", 3, {note(3), note(3), {"m1", "2", "6,6|-6,-6|0,0"}}),
        table("exp", 3, {note(3), note(3), {"1", "1", "100"}, {"2", "2", "250"}}, {"id", "lv"}),
        table("thrrow", 9, {note(9), note(9), {"arrow", "箭", "1", "2", "3", "600", "1", "0", "0"}},
              {"thrrowid"}),
    });
    DataCacheManager* cache = DataCacheManager::shareManager();
    // Reactions are keyed by their type as text and hit levels by their ID as an integer, so a
    // lookup must use the matching kind of key.
    const auto* reaction =
        static_cast<VZBeAttackData*>(cache->getDicBeAttackCacheData()->objectForKey("2"));
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->getLV(), 3);
    EXPECT_FALSE(reaction->getISFlapX());

    const auto* level =
        static_cast<VZHitLevelData*>(cache->getDicHitLvDataCache()->objectForKey(intptr_t(1)));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getSharkLV(), 2);
    EXPECT_EQ(level->getStopFrame(), 3);
    EXPECT_EQ(level->getFPS(), 15);
    EXPECT_FLOAT_EQ(level->getFpsTime(), 0.5f);
    EXPECT_EQ(level->getRoleObject(), 2);
    EXPECT_FALSE(level->getISHited());

    // The outer dictionary has one entry per role, 1002 and 1003, and the inner one is keyed by
    // hit name, so both roles can have a hit_a without a clash.
    ASSERT_EQ(cache->getDicHitCache()->count(), 2u);
    const auto* hits =
        static_cast<engine::Dictionary*>(cache->getDicHitCache()->objectForKey("1002"));
    ASSERT_EQ(hits->count(), 2u);
    const VZHit* hit = static_cast<VZHit*>(hits->objectForKey("hit_a"));
    EXPECT_EQ(hit->getBeAttackEffect(), "eff");
    EXPECT_EQ(hit->getShakeLV(), 1);
    EXPECT_EQ(hit->getAttackLV(), 4);
    EXPECT_FLOAT_EQ(hit->getHurt(), 1.5f);
    // Pointer equality: the hit shares the cached record and does not copy it, so a change to that
    // record shows through the hit too.
    EXPECT_EQ(hit->getBeAttackData(), reaction);
    EXPECT_EQ(hit->getHitLevelData(), level);

    const VZHit* unlinked = static_cast<VZHit*>(hits->objectForKey("hit_b"));
    // A link without a matching row gives a default record, not null, so its fields can be read at
    // once: type 1, ISHited true and no stop frames.
    EXPECT_EQ(unlinked->getBeAttackData()->getBeAttackType(), "1");
    EXPECT_TRUE(unlinked->getHitLevelData()->getISHited());
    EXPECT_EQ(unlinked->getHitLevelData()->getStopFrame(), 0);

    VZHit* made = VZHit::create();
    // No row has this hit name; the object still takes the name and gets a default hit level with
    // FPS 0.
    made->initWith("1002", "hit_new");
    EXPECT_EQ(made->getHitName(), "hit_new");
    EXPECT_EQ(made->getHitLevelData()->getFPS(), 0);

    const auto* shake = static_cast<VZShakeData*>(cache->getDicShakeCache()->objectForKey("2"));
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->getMainKey(), "m1");
    EXPECT_EQ(shake->getMove(), "6,6|-6,-6|0,0");

    const auto* second = static_cast<ExpData*>(cache->getDicExpDataCache()->objectForKey(intptr_t(2)));
    EXPECT_EQ(second->getExp(), 250);
    ExpData* exp = ExpData::create();
    exp->initWith(1);
    EXPECT_EQ(exp->getExp(), 100);
    // Level 7 has no row. The level is still set, and exp reads 100 as it did after level 1.
    exp->initWith(7);
    EXPECT_EQ(exp->getLV(), 7);
    EXPECT_EQ(exp->getExp(), 100);

    VZRemoteAttackData* arrow = VZRemoteAttackData::create();
    arrow->initWith("arrow");
    EXPECT_EQ(arrow->getPosType(), 1);
    EXPECT_EQ(arrow->getObjectType(), 2);
    EXPECT_EQ(arrow->getAttackTimes(), 3);
    EXPECT_EQ(arrow->getDistance(), 600);
    EXPECT_TRUE(arrow->getISTrackRole());
    EXPECT_FALSE(arrow->getISPenetration());
    VZRemoteAttackData* none = VZRemoteAttackData::create();
    // The quotes are part of the ID. It must be looked up as a plain value that matches no row,
    // leaving the defaults of 1 and true; were it read as part of the condition, the arrow row
    // with 3 and false would come back.
    none->initWith("x' OR '1'='1");
    EXPECT_EQ(none->getAttackTimes(), 1);
    EXPECT_TRUE(none->getISPenetration());
}

TEST(StaticRecordsTest, AttackRowsByPosition)
{
    qvtest::DataPackage package({table(
        "attack", 18,
        {note(18), note(18),
         {"1", "1002", "Q1", "100", "10", "1", "25.7", "150.5", "5;4.5", "icon", "des", "eff", "5",
          "0.5", "旋风斩", "1000", "500", "旋风斩UI"},
         {"2", "1002", "A1", "0", "0", "0", "20", "120", "0", "", "", "", "1", "1", "普攻", "0", "0",
          ""}},
        {"id", "roleid", "attack_name"})});
    VZAttackHurtData* attack = VZAttackHurtData::create();
    attack->initWith("1002", "Q1");
    EXPECT_EQ(attack->getSkillBase(), 100);
    EXPECT_EQ(attack->getSkillAdd(), 10);
    EXPECT_EQ(attack->getAttackType(), 1);
    // The minimum distance loses its fraction, 25.7 to 25, while the distance itself keeps 150.5.
    EXPECT_FLOAT_EQ(attack->getAttackDistanceMin(), 25.0f);
    EXPECT_FLOAT_EQ(attack->getAttackDistance(), 150.5f);
    EXPECT_EQ(attack->getSkillCDTimes(), (std::vector<float>{5.0f, 4.5f}));
    EXPECT_EQ(attack->getIcon(), "icon");
    EXPECT_EQ(attack->getEffect(), "eff");
    EXPECT_EQ(attack->getUnLockLv(), 5);
    EXPECT_FLOAT_EQ(attack->getBaseAttr(), 0.5f);
    EXPECT_EQ(attack->getName(), "旋风斩");
    EXPECT_EQ(attack->getBasePrice(), 1000);
    EXPECT_EQ(attack->getAddPrice(), 500);
    EXPECT_EQ(attack->getUIName(), "旋风斩UI");
    EXPECT_EQ(attack->getValueType(), 1);

    // Keyed by attack name within the role. A role without rows gives an empty dictionary, not
    // null, so callers can search it at once.
    engine::Dictionary* skills = VZAttackHurtData::getRoleSkillsData("1002");
    EXPECT_EQ(skills->count(), 2u);
    EXPECT_NE(skills->objectForKey("A1"), nullptr);
    EXPECT_EQ(VZAttackHurtData::getRoleSkillsData("9999")->count(), 0u);
}

// cleanDataCache empties the role, attack and monster caches and unloads the cached sounds from
// the audio engine. Item records and animation data stay, and so do the entries of the sound
// cache.
TEST(StaticRecordsTest, BattleCachesEmptyWhileStaticOnesStay)
{
    qvtest::DataPackage package({table(
        "itemdata", 18, {note(18), note(18), {"k", "5", "x", "", "", "", "", "", "", "", "", "", "",
                                              "", "", "", "", ""}})});
    DataCacheManager* cache = DataCacheManager::shareManager();
    // ItemData objects serve as fillers in these three caches: only the counts are looked at, so
    // their type does not matter.
    cache->getDicRoleDataCache()->setObject(ItemData::create(), "1002");
    cache->getDicAttackDataCache()->setObject(ItemData::create(), "1002_A1");
    cache->getDicMonsterDataCache()->setObject(ItemData::create(), "3001");
    const std::string sound = package.packageFile("hit.mp3");
    std::ofstream(sound) << "sound";
    engine::SimpleAudioEngine::getInstance()->preloadEffect(sound);
    // The path is both key and value, and it is the name preloadEffect was given, so the effect
    // can be unloaded by it.
    cache->getDicSoundCache()->setObject(engine::String::create(sound), sound);
    const std::string plist = package.packageFile("1002Data.plist");
    std::ofstream(plist) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key>"
                            "<integer>3</integer></dict></plist>";
    ASSERT_NE(cache->addAnimateData(plist), nullptr);

    cache->cleanDataCache();
    EXPECT_FALSE(engine::SimpleAudioEngine::getInstance()->isEffectPreloaded(sound));
    EXPECT_EQ(cache->getDicSoundCache()->count(), 1u);
    EXPECT_EQ(cache->getDicAnimateDataCache()->count(), 1u);
    EXPECT_EQ(cache->getDicRoleDataCache()->count(), 0u);
    EXPECT_EQ(cache->getDicAttackDataCache()->count(), 0u);
    EXPECT_EQ(cache->getDicMonsterDataCache()->count(), 0u);
    EXPECT_NE(cache->getItemDataByID(5), nullptr);
}

} // namespace

namespace {

// Callers give only the leading cells and resize fills the rest with empty text. A list longer
// than columns would be cut without notice.
std::vector<std::string> guideRow(size_t columns, std::vector<std::string> first)
{
    first.resize(columns, "");
    return first;
}

// No user type is stored, as on a fresh install, so the _new tables are read. The guidestep table
// with step 900 is there to show that it is left alone.
TEST(StaticRecordsTest, TutorialTablesOfAFreshInstall)
{
    qvtest::DataPackage package({
        table("guidestep_new", 19, {note(19), note(19), guideRow(19, {"k", "101"}),
                                    guideRow(19, {"k", "102"})}),
        table("guide_new", 10,
              {note(10), note(10),
               guideRow(10, {"k", "1", "1", "4001", "", "", "", "101;102", "1002;1003"}),
               guideRow(10, {"k", "2", "2", "7"})}),
        table("scenario", 10, {note(10), guideRow(10, {"k", "5"})}),
        table("guidestep", 17, {note(17), note(17), guideRow(17, {"k", "900"})}),
    });
    DataCacheManager* cache = DataCacheManager::shareManager();
    EXPECT_EQ(cache->getDicGuideStep()->count(), 2u);
    EXPECT_NE(cache->getDicGuideStep()->objectForKey("102"), nullptr);
    EXPECT_EQ(cache->getDicGuideStep()->objectForKey("900"), nullptr);
    ASSERT_EQ(cache->getArrayGuide()->count(), 2u);
    ASSERT_NE(cache->getMissionGuideData(), nullptr);
    // The mission entry is the row for 4001, not the second one for 7, and its ninth column holds
    // this text.
    EXPECT_EQ(cache->getMissionGuideData()->getData(), "1002;1003");
    EXPECT_TRUE(cache->isGuideMission("4001"));
    EXPECT_FALSE(cache->isGuideMission("4002"));
    EXPECT_NE(cache->getScenarioStep()->objectForKey("5"), nullptr);
}

// With type 1 the narrower tables are read: guide has 8 columns, so there is no ninth one and the
// data stays empty. The scenario table is passed over although it holds a row.
TEST(StaticRecordsTest, TutorialTablesOfTypeOneHaveNoExtraColumnsAndNoScenario)
{
    qvtest::DataPackage package({
        table("guidestep", 17, {note(17), note(17), guideRow(17, {"k", "900"})}),
        table("guide", 8, {note(8), note(8), guideRow(8, {"k", "1", "1", "4005"})}),
        table("scenario", 10, {note(10), guideRow(10, {"k", "5"})}),
    });
    // Has to be stored before shareManager(), which picks the tables by it while loading.
    engine::UserDefault::getInstance()->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 1);
    DataCacheManager* cache = DataCacheManager::shareManager();
    EXPECT_NE(cache->getDicGuideStep()->objectForKey("900"), nullptr);
    EXPECT_TRUE(cache->isGuideMission("4005"));
    EXPECT_EQ(cache->getMissionGuideData()->getData(), "");
    EXPECT_EQ(cache->getScenarioStep()->count(), 0u);
}

// With no mission entry at all, isGuideMission has to cope with the null entry and answers false,
// even for the ID 0.
TEST(StaticRecordsTest, WithoutTutorialTablesNoGuideMission)
{
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    EXPECT_EQ(DataCacheManager::shareManager()->getMissionGuideData(), nullptr);
    EXPECT_FALSE(DataCacheManager::shareManager()->isGuideMission("0"));
}

} // namespace
