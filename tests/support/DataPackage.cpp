/*
 * Writes the database into one temporary directory, then points the process-wide file utilities at
 * that directory and at a second one for writing.
 */
#include "tests/support/DataPackage.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"

#include <filesystem>

namespace qvtest {

DataPackage::DataPackage(const std::vector<std::string>& sql, bool keyed)
{
    // SQLite creates a missing file but not its folder.
    std::filesystem::create_directories(m_package.file("rvq"));
    buildDatabase(databasePath(), sql, keyed);
    engine::FileUtils::getInstance()->setPackageRoot(m_package.path());
    engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
}

DataPackage::~DataPackage()
{
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace qvtest
