/*
 * Pins down the text helpers with small input and output tables: splitting, number conversion,
 * trimming, replacing, large-number shortening and cutting UTF-8 text. Most need no setup; the
 * number formatting test first points FileUtils at the sample package, connects the data and
 * selects a language through the LC_ALL environment variable.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "game/app/HookConnections.h"
#include "game/common/StringUtils.h"
#include "tests/support/TempDir.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// One value of each sign, to show that an enum is converted by its number and takes a plus sign
// only when positive.
enum Sample { SampleNegative = -3, SampleZero = 0, SampleTwo = 2 };

TEST(StringUtils, SplitKeepsEveryPiece)
{
    // The piece count is the separator count plus one, so empty text gives one empty piece and ";"
    // gives two. The separator is matched as a whole, as ", " and "::" show.
    struct Case {
        const char* text;
        const char* sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"1;2;3", ";", {"1", "2", "3"}},
        {"1;;3", ";", {"1", "", "3"}},
        {"1;2;", ";", {"1", "2", ""}},
        {"", ";", {""}},
        {";", ";", {"", ""}},
        {"a, b, c", ", ", {"a", "b", "c"}},
        {"a::b", "::", {"a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.text, c.sep), c.pieces) << c.text;
    }
}

TEST(StringUtils, ConvertToStringSignsAndTypes)
{
    EXPECT_EQ(ConvertToString(5, true), "+5");
    EXPECT_EQ(ConvertToString(0, true), "0");
    EXPECT_EQ(ConvertToString(-2, true), "-2");
    EXPECT_EQ(ConvertToString(-2), "-2");
    EXPECT_EQ(ConvertToString(7u, true), "+7");
    EXPECT_EQ(ConvertToString(0u, true), "0");
    EXPECT_EQ(ConvertToString(123456789012LL), "123456789012");
    EXPECT_EQ(ConvertToString(1.5f, true), "+1.5");
    // Floats keep six significant digits, so larger values switch to exponent form and lose their
    // last digits.
    EXPECT_EQ(ConvertToString(1234567.0f), "1.23457e+06");
    EXPECT_EQ(ConvertToString(true, true), "+1");
    EXPECT_EQ(ConvertToString(false, true), "0");
    // Text has no sign to test, so it gets the plus whenever one is asked for; a null pointer
    // gives empty text without a plus.
    EXPECT_EQ(ConvertToString("abc", true), "+abc");
    EXPECT_EQ(ConvertToString(static_cast<const char*>(nullptr), true), "");
    EXPECT_EQ(ConvertToString(SampleTwo, true), "+2");
    EXPECT_EQ(ConvertToString(SampleZero, true), "0");
    EXPECT_EQ(ConvertToString(SampleNegative, true), "-3");
}

TEST(StringUtils, SemicolonListsConvertLeadingNumbers)
{
    EXPECT_EQ(getArrayInteger("7"), std::vector<int>{7});
    EXPECT_EQ(getArrayInteger(""), std::vector<int>{0});
    // Splits into "3", "x", "12abc" and "". Leading digits are used and the rest ignored, and a
    // piece without digits becomes 0, so a trailing separator adds a 0 to the list.
    EXPECT_EQ(getArrayInteger("3;x;12abc;"), (std::vector<int>{3, 0, 12, 0}));
    EXPECT_EQ(getArrayFloat("1.5;-2;"), (std::vector<float>{1.5f, -2.0f, 0.0f}));
    EXPECT_EQ(getArrayString("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(getArrayString(""), std::vector<std::string>{""});
}

TEST(StringUtils, SmallTextHelpers)
{
    EXPECT_EQ(merge({"a", "b", "c"}, ","), "a,b,c");
    EXPECT_EQ(merge({}, ","), "");
    EXPECT_EQ(getStringWithDoubleQuotes("x"), "\"x\"");
    EXPECT_EQ(strPlatformResName("ui/", "a.png"), "ui/a.png");
    // Only the last extension is removed.
    EXPECT_EQ(fileNameRemoveExt("hero.atlas.png"), "hero.atlas");
    EXPECT_EQ(fileNameRemoveExt("noext"), "noext");

    std::string padded = " \t\r\nabc d\n ";
    EXPECT_EQ(trimString(padded), "abc d");
    std::string blanks = " \n\t";
    EXPECT_EQ(trimString(blanks), "");

    // A limit of -1 replaces every match. Inserted text is not searched again, otherwise replacing
    // "a" with "aa" would not end.
    EXPECT_EQ(replaceString("aaa", "a", "aa", -1), "aaaaaa");
    EXPECT_EQ(replaceString("a-b-c", "-", "+", 1), "a+b-c");
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(getCountDown(3725), "01:02:05");
    EXPECT_EQ(getNumVersionByString("1.2.3"), 123);
    // The number in the text is in milliseconds and the result in seconds, so the last three
    // digits drop off. Text without the marker gives 0.
    EXPECT_EQ(getBaiduNetTime("x window.baidu_time(1483228800123); y"), 1483228800LL);
    EXPECT_EQ(getBaiduNetTime("nothing"), 0);
}

// The unit comes from the language table of the sample package's static data.
TEST(StringUtils, NumberFormattingWithTheLocalisedUnit)
{
    qvtest::TempDir writable;
    // The root and writable path are set before connectData, which relies on them to reach the
    // static data.
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    HookConnections::connectData();
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // Only values above 10000 are shortened, and the division drops the remainder: 10001 gives 1
    // and 99999 gives 9, while 10000 itself and negative numbers are written out in full.
    struct Case {
        long n;
        const char* text;
    } cases[] = {
        {12000, "1\xeb\xa7\x8c"}, {10000, "10000"}, {10001, "1\xeb\xa7\x8c"}, {99999, "9\xeb\xa7\x8c"},
        {1258303545, "125830\xeb\xa7\x8c"}, {0, "0"}, {-20000, "-20000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getFormateNumString(c.n), c.text) << c.n;
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(getFormateNumString(30000), "3W");
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(StringUtils, Utf8PiecesTakeLengthFromTheLeadByte)
{
    EXPECT_EQ(utf8CharLength('a'), 1);
    EXPECT_EQ(utf8CharLength(0xc3), 2);
    EXPECT_EQ(utf8CharLength(0xe4), 3);
    EXPECT_EQ(utf8CharLength(0xf0), 4);
    // A continuation byte cannot start a character, but it still counts as length 1 so that a scan
    // over the text moves forward.
    EXPECT_EQ(utf8CharLength(0x80), 1);

    // Holds characters of 1, 2, 3, 4 and 1 bytes; the limit counts characters, not bytes. The
    // final "b" is a separate literal because it is a hex digit and would otherwise be read as
    // part of the escape before it.
    const std::string mixed = "a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x98\x80" "b";
    EXPECT_EQ(cutUtf8Pieces(mixed, 2), (std::vector<std::string>{"a\xc3\xa9", "\xe4\xbd\xa0\xf0\x9f\x98\x80", "b"}));
    EXPECT_EQ(cutUtf8Pieces(std::string(45, 'x'), 20).size(), 3u);
    EXPECT_TRUE(cutUtf8Pieces("", 20).empty());
    // A lead byte whose character is cut off by the end of the text stays within the text.
    EXPECT_EQ(cutUtf8Pieces("ab\xe4\xbd", 20), std::vector<std::string>{"ab\xe4\xbd"});
    EXPECT_EQ(cutUtf8Pieces("a\xf0\x9f", 1), (std::vector<std::string>{"a", "\xf0\x9f"}));
}

} // namespace
