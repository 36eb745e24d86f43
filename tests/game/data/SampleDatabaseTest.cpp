/*
 * Checks the built sample package as the game would meet it. The first test loads the tables
 * through the shared managers and follows the links between them: hero to translation, star row,
 * hits, skills and soul stone, equipment base to item. The second gathers file names from the
 * sources, from names joined in code and from table rows, and looks them up through FileUtils.
 * Both choose the package and a temporary writable folder before asking for the first shared
 * manager, since loading starts there.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/LotteryDataManager.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZAttrGroupData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/StaticTable.h"
#include "tests/support/SampleGame.h"
#include "tests/support/SheetFrames.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Every file name with the extension written whole in the game's sources: a name that code joins
// to an id ("+ \"selecthero.mp3\"") is a suffix, not a file.
std::set<std::string> filesNamedInTheSources(const std::string& extension)
{
    std::set<std::string> names;
    // The opening quote must stand right before the name, and a quote or a semicolon must follow
    // the extension. Group 1 therefore holds the bare name: "a/b.mp3" gives a/b.mp3, while a
    // literal with a space or a hyphen in the name does not match.
    const std::regex literal("\"([A-Za-z0-9_/]+\\." + extension + ")[\";]");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QV_SOURCE_DIR) + "/game")) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
            // Walks back from the opening quote over spaces and opening parentheses to the
            // character that decides. For id + ("x.mp3") that is the plus, so the literal is a
            // suffix and is dropped; for play("x.mp3") it is the y, so the name is kept.
            const size_t before = source.find_last_not_of(" (", it->position() - 1);
            if (before == std::string::npos || source[before] != '+') {
                names.insert((*it)[1]);
            }
        }
    }
    return names;
}

// The sample game the pack builder packages: every table loads whole and its rows fit together.
TEST(SampleDatabaseTest, SampleGameLoadsWholeAndFitsTogether)
{
    qvtest::TempDir writable;
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    HookConnections::connectData();
    // Must precede the first VZLanguage::share() below, whose translations are expected to differ
    // from the keys they are looked up by.
    setenv("LC_ALL", "en_US.UTF-8", 1);

    // The capture spans the first use of the cache and the catalogue, because the tables load
    // there and a failed load is told by its log line.
    testing::internal::CaptureStderr();
    DataCacheManager* cache = DataCacheManager::shareManager();
    RoleInfoData* catalogue = RoleInfoData::create();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Static table("), std::string::npos) << log;

    // Exact counts catch a data row lost among the skipped leading rows as well as an absent
    // table; they change with the sample data.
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
        // atoi stops at the colon, so a soul stone of 201:10 gives item 201. That item must point
        // back at the hero through its copy ID.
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
    // Releases the autoreleased objects while the writable folder still exists; the folder goes
    // with its local at the end of the test.
    engine::AutoreleasePool::getInstance()->clear();
}

// The files the game asks for by the names its code and tables give are in the package, found
// through the game's own search paths (a missing one only shows as a log line when played).
TEST(SampleDatabaseTest, EverySoundArmatureAndDropPictureTheGameNamesIsPackaged)
{
    qvtest::TempDir writable;
    qvtest::useSamplePackage(writable.path());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    HookConnections::connectData();

    const std::set<std::string> sounds = filesNamedInTheSources("mp3");
    // Guards against an empty scan, which would let the loop below pass without a single check.
    // The next line shows that joined suffixes are left out.
    EXPECT_GT(sounds.size(), 20u);
    EXPECT_EQ(sounds.count("selecthero.mp3"), 0u);
    const std::set<std::string> armatures = filesNamedInTheSources("ExportJson");
    EXPECT_EQ(armatures.count("thatyou.ExportJson"), 1u);
    for (const std::set<std::string>& names : {sounds, armatures}) {
        for (const std::string& name : names) {
            EXPECT_TRUE(files->isFileExist(name)) << name;
        }
    }
    // Names the code joins from parts: the arena's matching animation, and the texture the item
    // cells of the bags and the arena result are cut from.
    for (const char* name : {"jingjichangCG.ExportJson", "items.png"}) {
        EXPECT_TRUE(files->isFileExist(name)) << name;
    }
    // Hero 1002 asks for 1002selecthero.mp3, the joined form of the suffix left out above.
    for (engine::Ref* object : *RoleInfoData::create()->getArrayItemsData()) {
        const std::string sound = static_cast<RoleInfoItemData*>(object)->getID() + "selecthero.mp3";
        EXPECT_TRUE(files->isFileExist(sound)) << sound;
    }

    std::vector<std::string> missions;
    StaticTable rows("select ID from mission");
    rows.forEachRow(2, 1, [&missions](char** cells, int& cursor) { missions.push_back(StaticTable::text(cells, cursor)); });
    ASSERT_GT(missions.size(), 10u);
    for (const std::string& id : missions) {
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(id);
        EXPECT_TRUE(files->isFileExist(mission->getSound())) << id << " " << mission->getSound();
    }

    // Drops show their icon from the drop sheet every battle loads.
    const std::set<std::string> drops = qvtest::sheetFrames("item_drop.plist");
    for (const auto& element : *DataCacheManager::shareManager()->getDicItemDataCache()) {
        const auto* item = static_cast<ItemData*>(element.getObject());
        // A set counts 0 or 1, so this is a membership test, and an item whose icon name is not a
        // frame of the sheet fails it.
        EXPECT_EQ(drops.count(item->getDropIcon()), 1u) << item->getID() << " " << item->getDropIcon();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
