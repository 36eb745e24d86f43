/*
 * Gives the save tests their common steps: start the game on a chosen directory, read the stored
 * rows through a connection of their own, and build items to put in the pack. StoredSave opens the
 * file read-only, apart from the game's connection, so it shows what was stored and not what the
 * game holds in memory. Linking this code in also registers a cleanup that runs after the last
 * test.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "engine/assets/FileUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace savetest {

UserData* startGame(const std::string& writableDir)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Both paths must be set before the hub is asked for, since starting it opens the save there.
    files->setPackageRoot(QV_PACKAGE_DIR);
    files->setWritablePath(writableDir);
    DataManager* hub = DataManager::shareDataManager();
    return hub ? hub->getUserData() : nullptr;
}

StoredSave::StoredSave(const std::string& writableDir)
{
    // The name is appended as it is, so the directory has to end with a separator.
    const std::string path = writableDir + "rvq.plist";
    if (sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        !DBUtil::decryptDB(m_handle, path, true)) {
        // SQLite can hand out a handle even when opening fails, so it is closed in either case;
        // the null then makes isOpen false.
        sqlite3_close(m_handle);
        m_handle = nullptr;
    }
}

StoredSave::~StoredSave()
{
    sqlite3_close(m_handle);
}

std::vector<std::vector<std::string>> StoredSave::rows(const std::string& sql) const
{
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* statement = nullptr;
    // A save that did not open is reported as a test failure with an empty result, so callers need
    // not check the handle first.
    if (!m_handle || sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "query failed: " << sql;
        sqlite3_finalize(statement);
        return result;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // SQLite returns a null pointer for a NULL cell, from which a string must not be
            // built.
            const unsigned char* text = sqlite3_column_text(statement, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(row);
    }
    sqlite3_finalize(statement);
    return result;
}

std::string StoredSave::value(const std::string& sql) const
{
    const auto found = rows(sql);
    return found.empty() || found[0].empty() ? std::string() : found[0][0];
}

std::string templateSql()
{
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/assets/db/save-template.sql", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace savetest

#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"

namespace savetest {

ItemData* makeItem(int id, int count, int level)
{
    ItemData* item = ItemData::create();
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(id);
    EXPECT_NE(nullptr, record) << "no item " << id;
    if (record) {
        item->initWith(record);
    }
    // Amount and level are set after the copy, so the record's own values cannot replace them. If
    // the record is missing, the test fails but still gets an item to go on with.
    item->setItemNum(count);
    item->setItemLV(level);
    return item;
}

} // namespace savetest

#include "engine/base/AutoreleasePool.h"

namespace {

// What a test's frames would have released: the objects still waiting in the autorelease pool.
class DrainAutoreleasePool : public ::testing::Environment {
public:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// The initializer runs before main, early enough for the registration to count. GoogleTest owns
// and deletes the object.
const auto* const kDrain = ::testing::AddGlobalTestEnvironment(new DrainAutoreleasePool);

} // namespace
