/*
 * Pins down two text conversions: language tags or locale names to the numbers the game uses, and
 * UTF-8 to UTF-16 and back. The language tests cover both the pure mapping and the choice of the
 * environment variable that feeds it. The UTF-16 tests cover exact round trips first, then what
 * malformed input turns into.
 */
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Utf16.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::DeviceLanguage;
using engine::Utf16;

namespace {

TEST(DeviceLanguageTest, TagsMapToTheGameNumbers)
{
    const struct {
        const char* tag;
        int number;
    } cases[] = {
        {"en-US", 0}, {"", 0}, {"C", 0}, {"he-IL", 0}, {"zh-CN", 1}, {"zh_CN.UTF-8", 1},
        {"zh", 1}, {"zh-Hans-HK", 1}, {"fr-FR", 2}, {"it", 3}, {"de_DE@euro", 4}, {"es-419", 5},
        {"ru", 6}, {"ko-KR", 7}, {"ja_JP", 8}, {"hu", 9}, {"pt-BR", 10}, {"ar-EG", 11},
        {"zh-TW", 12}, {"zh_HK.UTF-8", 12}, {"zh-Hant", 12}, {"zh-Hant-CN", 12}, {"ZH-mo", 12},
        {"th", 13}, {"vi-VN", 14}, {"tr", 15}, {"nb-NO", 16}, {"no", 16}, {"nn", 16},
        {"fi", 17}, {"id", 18}, {"in-ID", 18}, {"hi-IN", 19},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLanguage::fromTag(c.tag), c.number) << c.tag;
    }
}

TEST(DeviceLanguageTest, WithoutAJavaHostTheProcessLocaleDecides)
{
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides until LC_ALL gets a value below.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::current(), engine::kLanguageFrench);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::current(), engine::kLanguageTraditionalChinese);
}

TEST(Utf16Test, CharactersOfEveryLengthRoundTrip)
{
    const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z"; // A é 中 😀 z
    const std::u16string units = Utf16::fromUtf8(text);
    // U+1F600 minus 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'A', 0x00E9, 0x4E2D, 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(Utf16::toUtf8(units), text);

    // The length is passed because the constructor without it would stop at the NUL.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(withNul)), withNul);
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters)
{
    // A broken sequence yields one replacement for the bytes that belong together, and a following
    // valid character such as the z survives.
    const struct {
        std::string utf8;
        std::u16string units;
    } cases[] = {
        {"\xFF", u"\xFFFD"},
        {"a\xE4\xB8", u"a\xFFFD"},
        {"\xE4z", u"\xFFFDz"},
        {"\xC0\x80", u"\xFFFD"},                   // overlong NUL, as modified UTF-8 writes it
        {"\xED\xA0\xBD\xED\xB8\x80", u"\xFFFD\xFFFD"}, // a surrogate pair in 3-byte halves
        {"\xF4\x90\x80\x80", u"\xFFFD"},           // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16::fromUtf8(c.utf8), c.units);
    }
    // The array has no terminator, so the count goes along. Each unpaired half becomes U+FFFD,
    // which is EF BF BD in UTF-8.
    const char16_t lone[] = {u'x', 0xD83D, u'y', 0xDE00};
    EXPECT_EQ(Utf16::toUtf8(lone, 4), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

} // namespace
