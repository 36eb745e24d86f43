#pragma once

#include "tests/support/FixtureDatabase.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace qvtest {

// A package holding only the static-data database "rvq/rvq.png", built from SQL texts the way
// the pack builder builds it, and a fresh writable directory; the engine's file utilities point
// at both. Create it before the first use of the settings store or the data hub; its end drains
// the autorelease pool, so leak checking stays quiet.
class DataPackage {
public:
    explicit DataPackage(const std::vector<std::string>& sql, bool keyed = true);
    ~DataPackage();

    std::string databasePath() const { return m_package.file("rvq/rvq.png"); }
    // A file of the package, by its path below the package root.
    std::string packageFile(const std::string& name) const { return m_package.file(name); }
    const TempDir& writable() const { return m_writable; }

private:
    TempDir m_package;
    TempDir m_writable;
};

} // namespace qvtest
