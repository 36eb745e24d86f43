/*
 * Checks that the file helpers replace, read back and refuse files below a writable path that each
 * test points at its own temporary folder.
 */
#include "engine/assets/FileUtils.h"
#include "game/common/FileHelpers.h"
#include "tests/support/TempDir.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(FileHelpers, SaveReplacesAndReadReturnsWholeText)
{
    qvtest::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    // Filled beforehand to show that a failed read leaves the caller's string alone.
    std::string out = "unchanged";
    EXPECT_FALSE(readStringToFile("season_now", out));
    EXPECT_EQ(out, "unchanged");

    // The longer text goes first, so any remainder of it would show after the shorter save.
    ASSERT_TRUE(saveStringToFile("season_now", "a much longer first text\nwith lines"));
    ASSERT_TRUE(saveStringToFile("season_now", "short"));
    EXPECT_TRUE(readStringToFile("season_now", out));
    EXPECT_EQ(out, "short");

    // The zero in the middle would cut the data to one byte if the length came from a terminator.
    const char bytes[] = {'a', '\0', 'b'};
    ASSERT_TRUE(saveDataToFile("raw.bin", bytes, sizeof(bytes)));
    EXPECT_TRUE(readStringToFile("raw.bin", out));
    EXPECT_EQ(out, std::string(bytes, sizeof(bytes)));
}

TEST(FileHelpers, FileThatCannotBeCreatedGivesFalse)
{
    qvtest::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    EXPECT_FALSE(saveStringToFile("no/such/folder/file", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

} // namespace
