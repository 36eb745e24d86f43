/*
 * Checks two URL encoders against one shared decoder, the hex digit helpers beneath them, and how
 * a server address is completed into a base URL. Each encoding table is run in both directions, so
 * a row must survive encoding and decoding unchanged.
 */
#include "game/common/UrlCoding.h"
#include "game/host/ServerSettings.h"

#include <gtest/gtest.h>

#include <string>

TEST(UrlCoding, EncodeKeepsUnreservedBytesAndEscapesTheRest)
{
    const struct {
        std::string plain;
        std::string encoded;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a+b"},
        {"x&y", "x%26y"},
        {"1+1=2", "1%2B1%3D2"},
        {"100%", "100%25"},
        {"\t\n", "%09%0A"},
        {"\xE4\xB8\xAD", "%E4%B8%AD"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, UrlEncode(c.plain)) << c.plain;
        EXPECT_EQ(c.plain, UrlDecode(c.encoded)) << c.encoded;
    }
}

TEST(UrlCoding, AccountServerEncodingKeepsOnlyLettersAndDigits)
{
    // Stricter than UrlEncode: "-", "_", "." and "~" are escaped too, and a space becomes %20
    // instead of "+". UrlDecode reads both forms of space.
    const struct {
        std::string plain;
        std::string encoded;
    } cases[] = {
        {"AZaz09", "AZaz09"},
        {"a b", "a%20b"},
        {"v1.2", "v1%2E2"},
        {"-_~", "%2D%5F%7E"},
        {"\xC3\xA9", "%C3%A9"},
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, URLEncode(c.plain)) << c.plain;
        EXPECT_EQ(c.plain, UrlDecode(c.encoded)) << c.encoded;
    }
}

TEST(UrlCoding, DecodeReadsEitherCaseAndToleratesShortEscapes)
{
    EXPECT_EQ("J", UrlDecode("%4a"));
    EXPECT_EQ("J", UrlDecode("%4A"));
    EXPECT_EQ("a b", UrlDecode("a+b"));
    // A missing hex digit counts as 0, so "%4" gives 0x40 and a lone "%" gives a zero byte. The
    // explicit length keeps that zero byte in the expected string.
    EXPECT_EQ(std::string("\x40", 1), UrlDecode("%4"));
    EXPECT_EQ(std::string("\0", 1), UrlDecode("%"));
    EXPECT_EQ('0' + 0, ToHex(0));
    EXPECT_EQ('F', ToHex(15));
    EXPECT_EQ(10, FromHex('a'));
    // Letters past F are not rejected but go on counting, so z is 10 + 25; other characters give
    // 0.
    EXPECT_EQ(35, FromHex('z'));
    EXPECT_EQ(0, FromHex('#'));
}

TEST(ServerSettings, AddressGetsASchemeAndTheDefaultPortOnlyWhenMissing)
{
    // The port goes between host and path, and port 0 adds none. Colons inside the brackets of an
    // IPv6 address do not count as a port, a lone trailing slash is dropped, and a blank value
    // stays empty so that no URL is built from it.
    const struct {
        std::string value;
        int port;
        std::string url;
    } cases[] = {
        {"data.example", 9998, "http://data.example:9998"},
        {"data.example:8000", 9998, "http://data.example:8000"},
        {"https://data.example", 9998, "https://data.example:9998"},
        {"https://data.example:443/", 9998, "https://data.example:443"},
        {"http://data.example/base", 9998, "http://data.example:9998/base"},
        {"[::1]", 9998, "http://[::1]:9998"},
        {"[::1]:7000", 9998, "http://[::1]:7000"},
        {"data.example", 0, "http://data.example"},
        {"  ", 9998, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.url, ServerSettings::baseUrl(c.value, c.port)) << c.value;
    }
}
