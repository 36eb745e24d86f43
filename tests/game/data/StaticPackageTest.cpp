#include "game/data/DBUtil.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

const std::string kPackagedDatabase = std::string(QV_PACKAGE_DIR) + "/rvq/rvq.png";

// Runs the sqlcipher command-line shell on `database` with `script` on its input.
std::string runShell(const std::string& database, const std::string& script)
{
    qvtest::TempDir dir;
    std::ofstream(dir.file("script.sql"), std::ios::binary) << script;
    const std::string command =
        "sqlcipher '" + database + "' < '" + dir.file("script.sql") + "' 2>&1";
    // Holds error text too, since 2>&1 joins both streams; it stays empty if popen fails.
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        pclose(pipe);
    }
    return output;
}

TEST(StaticPackageTest, PackagedDatabaseIsKeyedAndOpensInTheShellOnlyWithTheKey)
{
    ASSERT_TRUE(isDBEncry(kPackagedDatabase));
    const std::string query = "SELECT EN FROM language WHERE Key = '金币';\n";

    const std::string pragma = "PRAGMA key = " + DBUtil::quoteText(DBUtil::getDBKey()) + ";\n";
    const std::string keyed = runShell(kPackagedDatabase, pragma + query);
    EXPECT_EQ(keyed, "Coins\n");

    const std::string plain = runShell(kPackagedDatabase, query);
    EXPECT_NE(plain.find("file is encrypted or is not a database"), std::string::npos) << plain;
}

} // namespace
