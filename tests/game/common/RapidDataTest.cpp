/*
 * Checks the scrambled Base64 text format in memory and through files: scrambling reverses the
 * head of the Base64 text and leaves its tail alone, and the reader looks a file up by its name
 * without the .sc suffix. The file tests go through the shared FileUtils instance, so the package
 * root and search path must be set before a read. The last test runs the pack tool as a separate
 * process and reads its output back with the same reader.
 */
#include "engine/assets/FileUtils.h"
#include "game/common/RapidData.h"
#include "game/common/VZFileUtils.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RapidData, ReversalStartsAtTailLengthPlusTwo)
{
    // The literals below are built for a tail of 6. Eight characters leave a head of 8 - 6 = 2, so
    // "WT" turns back into "TW" and "TWFu" decodes to "Man"; seven leave a head of one, which
    // reversal cannot change.
    ASSERT_EQ(RAPID_DATA_TAIL_LENGTH, 6);
    // Seven characters: nothing is reversed, so the swapped pair stays swapped.
    EXPECT_EQ(unscrambleRapidData("WTFu\n\n\n"), VZFileUtils::decodeBase64("WTFu"));
    EXPECT_NE(unscrambleRapidData("WTFu\n\n\n"), "Man");
    // Eight characters: the first two are swapped back.
    EXPECT_EQ(unscrambleRapidData("WTFu\n\n\n\n"), "Man");
}

TEST(RapidData, ScrambleRoundTripsAtEverySize)
{
    std::string plain;
    for (int size = 0; size < 120; ++size) {
        const std::string stored = scrambleRapidData(plain);
        EXPECT_EQ(unscrambleRapidData(stored), plain) << size;
        // Shorter texts have a head of at most one character, so there the stored form equals
        // plain Base64.
        if (stored.size() > static_cast<size_t>(RAPID_DATA_TAIL_LENGTH) + 1) {
            EXPECT_NE(stored, VZFileUtils::encodeBase64(plain)) << size;
        }
        // Cycles through the bytes 0x7B to 0x81, so the text also holds values above 0x7F.
        plain += static_cast<char>('{' + size % 7);
    }
}

TEST(RapidData, ReadsThroughSearchPathsAndKeepsOutOnFailure)
{
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    std::ofstream(dir.file("data/boundary.txt.sc"), std::ios::binary) << "WTFu\n\n\n\n";
    // Unscrambles to "=T======", which decodes to nothing. That still counts as a successful read,
    // with an empty result.
    std::ofstream(dir.file("data/broken.txt.sc"), std::ios::binary) << "T=======";
    std::ofstream(dir.file("data/empty.txt.sc"), std::ios::binary) << "";
    // The string is built in two parts because a literal starting with a zero byte would be taken
    // as empty.
    std::ofstream(dir.file("data/zero.txt.sc"), std::ios::binary) << std::string(1, '\0') + "abc";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(dir.path());
    files->addSearchPath("data");

    std::string out = "before";
    EXPECT_TRUE(readRapidData("boundary.txt", out, true));
    EXPECT_EQ(out, "Man");
    // With false as the last argument the stored bytes come back without being unscrambled.
    EXPECT_TRUE(readRapidData("data/boundary.txt", out, false));
    EXPECT_EQ(out, "WTFu\n\n\n\n");
    EXPECT_TRUE(readRapidData("broken.txt", out, true));
    EXPECT_EQ(out, "");

    out = "before";
    EXPECT_FALSE(readRapidData("missing.txt", out, true));
    EXPECT_FALSE(readRapidData("empty.txt", out, true));
    EXPECT_FALSE(readRapidData("zero.txt", out, false));
    // The reader appends .sc itself, so a name that already carries the suffix is not found.
    EXPECT_FALSE(readRapidData(dir.file("data/boundary.txt.sc"), out, false));
    EXPECT_EQ(out, "before");
    EXPECT_TRUE(readRapidData(dir.file("data/boundary.txt"), out, true));
    EXPECT_EQ(out, "Man");
}

TEST(RapidData, StrReverseCountsFromTheStart)
{
    std::string text = "abcdef";
    strReverse(text, 1);
    EXPECT_EQ(text, "abcdef");
    strReverse(text, 3);
    EXPECT_EQ(text, "cbadef");
    strReverse(text);
    EXPECT_EQ(text, "fedabc");
    // A negative count leaves the text alone, while leaving the count out reverses all of it.
    strReverse(text, -4);
    EXPECT_EQ(text, "fedabc");
}

TEST(RapidData, PackBuilderWritesScrambledFiles)
{
    qvtest::TempDir dir;
    const std::string json = "{\"hero\":[1,2,3],\"name\":\"\xe5\x8f\xb2\"}";
    std::filesystem::create_directories(dir.file("assets/data"));
    // A .sc.src file is the readable source that the tool scrambles into a .sc file; a file
    // already named .sc passes through with its content unchanged.
    std::ofstream(dir.file("assets/data/hero_info.txt.sc.src"), std::ios::binary) << json;
    std::ofstream(dir.file("assets/data/ad.txt.sc"), std::ios::binary) << "{\"plain\":1}";
    const std::string command = std::string(QV_BINARY_DIR) + "/qv_pack --assets " + dir.file("assets") + " --out " +
                                dir.file("package");
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_NE(readAll(dir.file("package/data/hero_info.txt.sc")), json);
    engine::FileUtils::getInstance()->setPackageRoot(dir.file("package"));
    std::string out;
    ASSERT_TRUE(readRapidData("data/hero_info.txt", out, true));
    EXPECT_EQ(out, json);
    ASSERT_TRUE(readRapidData("data/ad.txt", out, false));
    EXPECT_EQ(out, "{\"plain\":1}");
    EXPECT_FALSE(std::filesystem::exists(dir.file("package/data/hero_info.txt.sc.src")));
}

} // namespace
