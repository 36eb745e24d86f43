/*
 * Cuts, joins, trims, replaces and formats text for the rest of the game. The list readers all cut
 * with split and so keep its empty pieces, and replace_all_distinct works through replaceString.
 * trimString and replace_all_distinct change the caller's text and answer a reference to it, while
 * the others leave their arguments alone.
 */
#include "game/common/StringUtils.h"

#include "game/common/VZLanguage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string getFormateNumString(long n)
{
    if (n <= 10000) {
        return std::to_string(n);
    }
    // Whole division drops the rest: 25999 shows a count of 2. 10000 itself is still written out
    // in full above.
    return std::to_string(n / 10000) + VZLanguage::share()->getString("万");
}

bool isDigitText(const std::string& text)
{
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // all_of is true for an empty text, hence the extra test. Nine digits reach at most 999999999,
    // which fits a 32-bit int; ten might not.
    return digits && !text.empty() && text.size() <= 9;
}

std::vector<std::string> split(std::string text, const std::string& sep)
{
    // An empty separator would be found at start again and again, and the loop below would not
    // end.
    if (sep.empty()) {
        return {text};
    }
    // The added separator closes the last piece, so the loop needs no extra step for a tail: "a;b"
    // becomes "a;b;" and gives "a" and "b".
    text += sep;
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find(sep, start)) != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        start = found + sep.size();
    }
    return pieces;
}

std::vector<int> getArrayInteger(const std::string& text)
{
    std::vector<int> values;
    for (const std::string& piece : split(text, ";")) {
        // strtol gives 0 for a piece without a number, so "1;;3" reads as 1, 0, 3 and later
        // entries keep their positions.
        values.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    }
    return values;
}

std::vector<float> getArrayFloat(const std::string& text)
{
    std::vector<float> values;
    for (const std::string& piece : split(text, ";")) {
        values.push_back(std::strtof(piece.c_str(), nullptr));
    }
    return values;
}

std::string exactNumberText(double value)
{
    char text[32];
    // to_chars writes no terminator, so the end of the text comes from ptr. The shortest form of a
    // double takes at most 24 characters.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::vector<std::string> getArrayString(const std::string& text)
{
    return split(text, ";");
}

std::string merge(const std::vector<std::string>& list, const std::string& sep)
{
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            joined += sep;
        }
        joined += list[i];
    }
    return joined;
}

std::string getStringWithDoubleQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string strPlatformResName(const std::string& a, const std::string& b)
{
    return a + b;
}

std::string fileNameRemoveExt(const std::string& name)
{
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string& trimString(std::string& text)
{
    const char* blanks = " \n\r\t";
    const std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, first);
    return text;
}

std::string replaceString(std::string text, const std::string& from, const std::string& to, int count)
{
    // An empty from matches at every position and would never run out with count -1.
    if (from.empty()) {
        return text;
    }
    std::string::size_type position = 0;
    for (int done = 0; count < 0 || done < count; ++done) {
        position = text.find(from, position);
        if (position == std::string::npos) {
            break;
        }
        text.replace(position, from.size(), to);
        position += to.size();
    }
    return text;
}

std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to)
{
    text = replaceString(text, from, to, -1);
    return text;
}

int utf8CharLength(unsigned char lead)
{
    if (lead >= 0xf0 && lead <= 0xf7) {
        return 4;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return 3;
    }
    if (lead >= 0xc0 && lead <= 0xdf) {
        return 2;
    }
    // Continuation bytes and those from 0xf8 up land here, so a walk over broken text still
    // advances.
    return 1;
}

std::vector<std::string> cutUtf8Pieces(const std::string& text, int maxCharacters)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        for (int count = 0; count < maxCharacters && end < text.size(); ++count) {
            const size_t length = static_cast<size_t>(utf8CharLength(static_cast<unsigned char>(text[end])));
            // A character cut off at the end of text takes only the bytes that are left.
            end += std::min(length, text.size() - end);
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string getCountDown(int seconds)
{
    char text[64];
    // 3725 gives 01:02:05. Hours are not wrapped at 24, so 90000 gives 25:00:00.
    std::snprintf(text, sizeof(text), "%.2d:%.2d:%.2d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

int getNumVersionByString(const char* version)
{
    const std::vector<std::string> parts = split(version ? version : "", ".");
    int value = 0;
    for (const std::string& part : parts) {
        // "1.2.3" runs through 1, 12 and 123.
        value = value * 10 + std::atoi(part.c_str());
    }
    return value;
}

long long getBaiduNetTime(const std::string& answer)
{
    const std::string marker = "window.baidu_time(";
    const std::string::size_type start = answer.find(marker);
    if (start == std::string::npos) {
        return 0;
    }
    // strtoll stops at the closing bracket; 1700000000123 gives 1700000000.
    return std::strtoll(answer.c_str() + start + marker.size(), nullptr, 10) / 1000;
}
