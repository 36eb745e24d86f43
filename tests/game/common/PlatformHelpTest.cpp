/*
 * Copies small files, plainly and through an XOR key, and compares the bytes that arrive. The
 * fixture makes one temporary folder the package root, so a source can be given by bare name,
 * while destinations are full paths. The failure cases start from a destination with known
 * content, because a copy that cannot read its source must leave that content alone. The last test
 * covers device information in a process without a host.
 */
#include "engine/assets/FileUtils.h"
#include "game/common/PlatformHelp.h"
#include "game/common/SystemInfo.h"
#include "game/common/VZFileUtils.h"
#include "tests/support/TempDir.h"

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

class PlatformHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(m_dir.path());
        engine::FileUtils::getInstance()->setWritablePath(m_dir.file("writable"));
    }
    qvtest::TempDir m_dir;
};

TEST_F(PlatformHelpTest, CopyReplacesLargerFileWithExactlyTheSource)
{
    std::ofstream(m_dir.file("rvq.png"), std::ios::binary) << std::string("SQL\0db", 6);
    // The old file is far longer than the 6 bytes to be copied, so a copy that only overwrote the
    // beginning would leave a tail. The zero byte in the source would expose any handling as C
    // text.
    std::ofstream(m_dir.file("copy.db"), std::ios::binary) << std::string(1000, 'o');
    EXPECT_TRUE(PlatformHelp::copyFileToPath("rvq.png", m_dir.file("copy.db").c_str()));
    EXPECT_EQ(readAll(m_dir.file("copy.db")), std::string("SQL\0db", 6));
}

TEST_F(PlatformHelpTest, UnreadableSourceLeavesTheDestinationAlone)
{
    std::ofstream(m_dir.file("save.db"), std::ios::binary) << "good save";
    // The source has to be read before the destination is opened for writing, since opening would
    // already empty the old save.
    EXPECT_FALSE(PlatformHelp::copyFileToPath("missing.png", m_dir.file("save.db").c_str()));
    EXPECT_EQ(readAll(m_dir.file("save.db")), "good save");
    EXPECT_FALSE(PlatformHelp::copyFileToPath("rvq.png", m_dir.file("no/folder/x").c_str()));
}

TEST_F(PlatformHelpTest, EmptySourceCopiesAsEmpty)
{
    std::ofstream(m_dir.file("empty.txt"));
    std::ofstream(m_dir.file("dst.txt")) << "old";
    // A source of zero bytes is a success, not a read error, and it empties the destination.
    EXPECT_TRUE(PlatformHelp::copyFileToPath("empty.txt", m_dir.file("dst.txt").c_str()));
    EXPECT_EQ(readAll(m_dir.file("dst.txt")), "");
}

TEST_F(PlatformHelpTest, XorTransformUsesAllButTheLastKeyCharacter)
{
    std::ofstream(m_dir.file("plain.bin"), std::ios::binary) << "abcd";
    ASSERT_TRUE(PlatformHelp::copyFileToPathAndEncryption("plain.bin", m_dir.file("enc.bin").c_str(), "\x01\x02\x7f"));
    // The last key character is not used, so 1 and 2 take turns: a^1, b^2, c^1, d^2. 0x7f never
    // appears.
    const std::string expected = {'a' ^ 1, 'b' ^ 2, 'c' ^ 1, 'd' ^ 2};
    EXPECT_EQ(readAll(m_dir.file("enc.bin")), expected);
    // XOR with the same key restores the original, so decrypting needs the very key used before.
    ASSERT_TRUE(PlatformHelp::copyFileToPathAndDecrypt(m_dir.file("enc.bin").c_str(), m_dir.file("dec.bin").c_str(),
                                                       "\x01\x02\x7f"));
    EXPECT_EQ(readAll(m_dir.file("dec.bin")), "abcd");

    // A key of two characters leaves just one in use, so each byte is combined with 3.
    ASSERT_TRUE(VZFileUtils::encodeFileByXOR(m_dir.file("plain.bin").c_str(), m_dir.file("one.bin").c_str(), "\x03\x05"));
    EXPECT_EQ(readAll(m_dir.file("one.bin")), std::string({'a' ^ 3, 'b' ^ 3, 'c' ^ 3, 'd' ^ 3}));

    std::ofstream(m_dir.file("kept.bin")) << "kept";
    EXPECT_FALSE(VZFileUtils::encodeFileByXOR(m_dir.file("none").c_str(), m_dir.file("kept.bin").c_str(), "ab"));
    EXPECT_EQ(readAll(m_dir.file("kept.bin")), "kept");
}

TEST_F(PlatformHelpTest, WithoutAHostTheDeviceTextsAreEmpty)
{
    EXPECT_EQ(SystemInfo::getDeviceBrand(), "");
    EXPECT_EQ(SystemInfo::getPackageName(), "");
    EXPECT_EQ(SystemInfo::getSDCardBase(), "");
    EXPECT_EQ(PlatformHelp::getAppVersion(), "");
    // Has no result to compare; it must simply get through with all the device texts empty.
    SystemInfo::logSystemInfo();
    EXPECT_EQ(PlatformHelp::getCurrentRank(), 1);
}

} // namespace
