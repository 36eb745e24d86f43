#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "game/app/HookConnections.h"
#include "game/common/RapidData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/EndlessSaveTable.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace modestest {

// The sample package with a fresh save, the towers connected as at start. Data files written with
// overrideDataFile take the place of the package's (a search path in front of it); write them
// before the first use of the store that reads them.
class ModesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        HookConnections::connectData();
        HookConnections::connectModes();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        files->setSearchPaths({m_override.path()});
        m_save = DataManager::shareDataManager()->getUserData();
        ASSERT_NE(m_save, nullptr);
        m_listener = engine::Node::create();
        m_listener->retain();
    }

    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // A scrambled data file (name without ".sc") with the plain JSON text.
    void overrideDataFile(const std::string& name, const std::string& json)
    {
        const std::string path = m_override.file(name + ".sc");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << scrambleRapidData(json);
    }

    // Records the posts of a notification from now on: "name", "name:<integer object>" or
    // "name:<the payload's event>".
    void listen(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this, name](engine::Ref* object) {
                std::string line = name;
                if (auto* number = dynamic_cast<engine::Integer*>(object)) {
                    line += ":" + std::to_string(number->getValue());
                } else if (auto* payload = dynamic_cast<engine::Dictionary*>(object)) {
                    line += ":" + payload->valueForKey("event")->getString();
                }
                m_posts.push_back(line);
            },
            name, nullptr);
    }

    sqlite3* saveDB() const { return m_save->getUserInfoDB(); }

    void runSql(const std::string& sql) const
    {
        ASSERT_EQ(sqlite3_exec(saveDB(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // Every row of a save table in rowid order as "key=value" ("key=value|more" for more columns).
    std::vector<std::string> rows(const std::string& table) const
    {
        std::vector<std::string> found;
        EndlessSaveTable::Rows cells;
        EXPECT_TRUE(EndlessSaveTable(table, {"key"}).selectAll(cells, "rowid")) << table;
        for (const auto& row : cells) {
            std::string line = row.empty() ? "" : row[0];
            for (size_t i = 1; i < row.size(); ++i) {
                line += (i == 1 ? "=" : "|") + row[i];
            }
            found.push_back(line);
        }
        return found;
    }

    // A copy of the item record with the count.
    static ItemData* makeItem(int id, int count)
    {
        ItemData* item = ItemData::create();
        item->initWith(DataCacheManager::shareManager()->getItemDataByID(id));
        item->setItemNum(count);
        return item;
    }

    qvtest::TempDir m_writable;
    qvtest::TempDir m_override;
    UserData* m_save = nullptr;
    engine::Node* m_listener = nullptr;
    std::vector<std::string> m_posts;
};

} // namespace modestest
