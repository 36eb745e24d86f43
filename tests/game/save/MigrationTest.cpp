/*
 * Starts the game on saves that are old, half migrated, unreadable or impossible to create, and
 * checks what the start makes of them. The first two cases build a database by hand, run the start
 * in a child process and then inspect the file through StoredSave. The last two start the hub in
 * this process, because they check the state it keeps in memory when no save can be used, and then
 * look at the file on disk.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/DBUtil.h"
#include "engine/assets/FileUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/UserDataBase.h"
#include "tests/support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using savetest::StoredSave;

namespace {

// An older save: plain, and its player row lacks the columns that later versions added.
std::string olderSaveSql()
{
    // The row values are chosen to be told apart from a new player's: mission 4003, hero 1002 at
    // level 3, and 777 of currency 1, stored multiplied by QV_VIR_MASK. Only one hero has a row,
    // so the start has to add the others.
    return "CREATE TABLE user (roleid TEXT, copper TEXT, gold TEXT, mission TEXT, chapters TEXT,"
           " reward_mission TEXT, reward_chapters TEXT, equip_pack_num TEXT, guided TEXT,"
           " StarReset TEXT);"
           "INSERT INTO user VALUES ('1001', '0', '0', '4003', '1', '0', '0', '1', '', '1');"
           "CREATE TABLE role (roleid TEXT, lv TEXT, exp TEXT, soul TEXT, owen TEXT, star TEXT,"
           " Q TEXT, W TEXT, E TEXT, R TEXT);"
           "INSERT INTO role VALUES ('1002', '3', '20', '0', '1', '1', '2', '', '', '');"
           "CREATE TABLE virtualitem (id INTEGER PRIMARY KEY, itemid TEXT, num TEXT);"
           "INSERT INTO virtualitem (itemid, num) VALUES ('1', '" +
        std::to_string(777LL * QV_VIR_MASK) +
        "');"
        "CREATE TABLE backpack (serial INTEGER PRIMARY KEY, itemid TEXT, num TEXT,"
        " lv TEXT DEFAULT '0', roleid TEXT DEFAULT '0', equipindex TEXT DEFAULT '0');"
        "CREATE TABLE mission_heros (id INTEGER PRIMARY KEY, type TEXT, heros TEXT);";
}

class KeyValueTable : public UserDataBase {
public:
    KeyValueTable() : UserDataBase("season_key") {}
};

bool hasColumn(const StoredSave& stored, const std::string& column)
{
    // Each row of table_info describes one column of the table, and its second cell is the
    // column's name.
    for (const auto& row : stored.rows("PRAGMA table_info(user)")) {
        if (row[1] == column) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(SaveMigration, PlainOlderSaveIsKeyedMigratedAndKeepsItsState)
{
    qvtest::TempDir dir;
    ASSERT_TRUE(qvtest::buildDatabase(dir.file("rvq.plist"), {olderSaveSql()}, false));
    // Makes sure that the save starts out plain; otherwise the check for encryption after the
    // start would prove nothing.
    ASSERT_FALSE(isDBEncry(dir.file("rvq.plist")));

    ASSERT_EQ(0, savetest::runInChild([&] {
        UserData* save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        EXPECT_TRUE(save->isSaveWorking());
        EXPECT_EQ(777, save->getVirNumber(1));
        EXPECT_EQ("4003", save->getMissionByType(1));
        EXPECT_EQ("8001", save->getMissionByType(2)) << "a stored 0 keeps the default";
        // Both calls write to columns that the older table lacks, so their values can only be
        // stored once the migration has added them.
        save->addConvertCount(3, 1);
        save->saveChargeCountData("p9");
    }));

    EXPECT_TRUE(isDBEncry(dir.file("rvq.plist")));
    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    for (const char* column : {"oskraGiftTime1", "oskraGiftIndex1", "oskraGiftVersion1", "seasonAward",
                               "ConvertData", "ChargeCountData"}) {
        EXPECT_TRUE(hasColumn(stored, column)) << column;
    }
    EXPECT_EQ("3,1", stored.value("select ConvertData from user"));
    // Level 3 shows that adding the missing heroes did not reset the one already there.
    EXPECT_EQ("3", stored.value("select lv from role where roleid='1002'"));
    EXPECT_EQ("1", stored.value("select count(*) from user"));
    EXPECT_EQ("4", stored.value("select count(*) from role")) << "catalogue heroes added";
}

TEST(SaveMigration, PartnerGiftColumnsAreAddedWhenOnlySomeExist)
{
    qvtest::TempDir dir;
    // SQLite refuses to add a column that exists, so the migration must test each column by
    // itself: finding oskraGiftTime1 must neither stop the other two gift columns from being added
    // nor make the start fail.
    ASSERT_TRUE(qvtest::buildDatabase(
        dir.file("rvq.plist"), {olderSaveSql() + "ALTER TABLE user ADD oskraGiftTime1 TEXT;"}, true));
    ASSERT_EQ(0, savetest::runInChild([&] { ASSERT_NE(nullptr, savetest::startGame(dir.path())); }));
    StoredSave stored(dir.path());
    for (const char* column : {"oskraGiftTime1", "oskraGiftIndex1", "oskraGiftVersion1", "seasonAward"}) {
        EXPECT_TRUE(hasColumn(stored, column)) << column;
    }
}

TEST(SaveMigration, UnreadableSaveKeepsTheGameRunningInMemoryAndIsNotOverwritten)
{
    qvtest::TempDir dir;
    {
        std::ofstream garbage(dir.file("rvq.plist"), std::ios::binary);
        garbage << std::string(4096, 'x');
    }
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    EXPECT_FALSE(save->isSaveWorking());
    EXPECT_EQ(2u, save->getPlayers()->count()) << "the starting heroes, in memory";
    EXPECT_EQ(QV_START_COINS, save->getVirNumber(1));
    // The last argument asks for the amount to be stored as well; without a working save the
    // amount in memory must still change.
    save->setVirNumber(4, 12, true);
    EXPECT_EQ(12, save->getVirNumber(4));
    save->getBackPackData()->addItemData(savetest::makeItem(101, 3));
    EXPECT_EQ(1u, save->getBackPackData()->getDicPackItems()->count());
    KeyValueTable table;
    EXPECT_FALSE(table.updateValue("k", "v", true)) << "a write that cannot be made says so";
    std::ifstream in(dir.file("rvq.plist"), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole content is compared, so replacing the file with a new save or writing part of it
    // would both be noticed.
    EXPECT_EQ(std::string(4096, 'x'), content);
}

TEST(SaveMigration, MissingTemplateLeavesNoEmptySaveBehind)
{
    // This package holds rvq.png but no save template. startGame would point the engine at the
    // complete package, so the two paths are set by hand here, before the hub is first asked for.
    qvtest::TempDir package;
    qvtest::TempDir dir;
    std::filesystem::create_directories(package.file("rvq"));
    std::filesystem::copy_file(std::string(QV_PACKAGE_DIR) + "/rvq/rvq.png", package.file("rvq/rvq.png"));
    engine::FileUtils::getInstance()->setPackageRoot(package.path());
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    DataManager* hub = DataManager::shareDataManager();
    ASSERT_NE(nullptr, hub);
    EXPECT_FALSE(hub->getUserData()->isSaveWorking());
    // A file left here would be taken for the player's save at the next start, and the template
    // would not be copied.
    EXPECT_FALSE(std::filesystem::exists(dir.file("rvq.plist"))) << "the next start copies the template";
}
