#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/ChestData.h"
#include "game/data/DataCacheManager.h"
#include "game/data/DataManager.h"
#include "game/data/LotteryDataManager.h"
#include "game/data/RoleInfoData.h"
#include "game/data/VZAttackHurtData.h"
#include "game/data/VZAttrGroupData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The sample game the pack builder packages: every table loads whole and its rows fit together.
TEST(SampleDatabaseTest, SampleGameLoadsWholeAndFitsTogether)
{
    qvtest::TempDir writable;
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    HookConnections::connectData();
    setenv("LC_ALL", "en_US.UTF-8", 1);

    testing::internal::CaptureStderr();
    DataCacheManager* cache = DataCacheManager::shareManager();
    RoleInfoData* catalogue = RoleInfoData::create();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Static table("), std::string::npos) << log;

    EXPECT_EQ(cache->getDicItemDataCache()->count(), 56u);
    EXPECT_EQ(cache->getDicEquipBaseDataCache()->count(), 37u);
    EXPECT_EQ(cache->getTaskData()->getArrayTaskData()->count(), 5u);
    EXPECT_EQ(cache->getAchievementsData()->getArrayAchievementsData()->count(), 6u);
    EXPECT_EQ(cache->getArrayChestData()->count(), 10u);
    EXPECT_EQ(cache->getLoadingAlertData()->getArrayAlerts()->count(), 3u);
    EXPECT_EQ(LotteryDataManager::share()->getLotteryDatas()->count(), 4u);

    VZLanguage* language = VZLanguage::share();
    ASSERT_EQ(catalogue->getArrayItemsData()->count(), 4u);
    for (engine::Ref* object : *catalogue->getArrayItemsData()) {
        const auto* hero = static_cast<RoleInfoItemData*>(object);
        SCOPED_TRACE(hero->getID());
        EXPECT_NE(language->getString(hero->getName()), hero->getName());
        EXPECT_NE(cache->getDicStarData()->objectForKey(hero->getID()), nullptr);
        EXPECT_NE(cache->getDicHitCache()->objectForKey(hero->getID()), nullptr);
        EXPECT_NE(cache->getUpStarDataById(hero->getID()), nullptr);
        EXPECT_NE(VZAttackHurtData::getRoleSkillsData(hero->getID())->objectForKey("A1"), nullptr);
        VZAttrGroupData* group = VZAttrGroupData::create();
        group->initWith(hero->getID());
        EXPECT_EQ(group->getTypes().size(), 4u);
        const int soulStone = std::atoi(hero->getSoulStone().c_str());
        ASSERT_NE(cache->getItemDataByID(soulStone), nullptr);
        EXPECT_EQ(cache->getItemDataByID(soulStone)->getCopyID(), std::atoi(hero->getID().c_str()));
    }
    for (const auto& element : *cache->getDicEquipBaseDataCache()) {
        EXPECT_NE(cache->getItemDataByID(static_cast<int>(element.getIntKey())), nullptr);
    }
    for (const auto& element : *cache->getDicItemDataCache()) {
        const auto* item = static_cast<ItemData*>(element.getObject());
        EXPECT_NE(language->getString(item->getName()), item->getName()) << item->getID();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
