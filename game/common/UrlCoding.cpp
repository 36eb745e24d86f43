/*
 * Turns bytes into percent escapes and back for form and query values. Both encoders walk the text
 * byte by byte and share one escape writer built on ToHex, differing only in what they let
 * through, and UrlDecode undoes either of them with FromHex. A multi-byte UTF-8 character becomes
 * one escape per byte.
 */
#include "game/common/UrlCoding.h"

namespace {

bool isLetterOrDigit(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isUnreserved(unsigned char c)
{
    return isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

unsigned char ToHex(unsigned char x)
{
    // 10 + 55 is 65, 'A', and 9 + 48 is 57, '9'; a value above 15 would run past 'F', so callers
    // pass a single nibble.
    return static_cast<unsigned char>(x > 9 ? x + 55 : x + 48);
}

namespace {

void appendEscaped(std::string& out, unsigned char c)
{
    out += '%';
    out += static_cast<char>(ToHex(c >> 4));
    out += static_cast<char>(ToHex(c & 15));
}

} // namespace

unsigned char FromHex(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c - 55);
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned char>(c - 87);
    }
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned char>(c - 48);
    }
    return 0;
}

std::string UrlEncode(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            // A literal '+' is not unreserved and leaves as "%2B", so a '+' in the output stands
            // only for a space.
            out += '+';
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string URLEncode(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (isLetterOrDigit(c)) {
            out += static_cast<char>(c);
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string UrlDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // "%7E" gives 7 * 16 + 14 = 126, '~'; a text ending in "%4" gives 4 * 16 + 0 = 64,
            // '@'.
            unsigned char high = i + 1 < text.size() ? FromHex(static_cast<unsigned char>(text[i + 1])) : 0;
            unsigned char low = i + 2 < text.size() ? FromHex(static_cast<unsigned char>(text[i + 2])) : 0;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
