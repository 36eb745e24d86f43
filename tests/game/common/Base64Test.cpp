/*
 * Pins down the Base64 helpers: line feeds in the encoded text, cutting to a caller's buffer, the
 * handling of incomplete or padded input and a round trip over many bytes.
 */
#include "game/common/VZFileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodingWrapsAt72AndEndsWithLineFeed)
{
    const std::string key(56, 'k');
    const std::string encoded = VZFileUtils::encodeBase64(key);
    // 56 bytes make 19 groups, or 76 characters. A line feed after the first 72 and another at the
    // end bring the size to 78.
    ASSERT_EQ(encoded.size(), 78u);
    EXPECT_EQ(encoded[72], '\n');
    EXPECT_EQ(encoded.back(), '\n');
    EXPECT_EQ(encoded.find('\n'), 72u);
    EXPECT_EQ(VZFileUtils::encodeBase64("Man"), "TWFu\n");
    EXPECT_EQ(VZFileUtils::encodeBase64("Ma"), "TWE=\n");
}

TEST(Base64, BufferEncodingCutsToOutSize)
{
    char out[6];
    // The full text would be longer, but six bytes hold five characters and the terminator. The
    // result counts the characters without the terminator.
    EXPECT_EQ(VZFileUtils::encodeBase64("Man!", 4, out, sizeof(out)), 5);
    EXPECT_STREQ(out, "TWFuI");
    char roomy[32];
    EXPECT_EQ(VZFileUtils::encodeBase64("M", 1, roomy, sizeof(roomy)), 5);
    EXPECT_STREQ(roomy, "TQ==\n");
}

TEST(Base64, DecodingRules)
{
    struct Case {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"TWFu", "Man"},
        {"TW\nFu\r\n", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWFuT", "Man"},
        {"TWFuTW", "Man"},
        {"TWFuTWE", "Man"},
        {"TWFu=TWFu", "Man"},
        {"TWFuT=", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VZFileUtils::decodeBase64(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripWithLineFeeds)
{
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        // The step of 7 is odd and there are more than 256 rounds, so every byte value occurs,
        // zero included.
        bytes += static_cast<char>(i * 7);
    }
    const std::string encoded = VZFileUtils::encodeBase64(bytes);
    EXPECT_NE(encoded.find('\n'), encoded.size() - 1);
    EXPECT_EQ(VZFileUtils::decodeBase64(encoded), bytes);
}

} // namespace
