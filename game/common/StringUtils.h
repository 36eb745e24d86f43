#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// Text and list helpers shared by every subsystem. Lists inside one text separate their
// entries with ";" unless a separator is given.

namespace detail {

template <typename T>
bool isPositive(T value)
{
    if constexpr (std::is_pointer_v<T>) {
        return value != nullptr;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value) > 0;
    } else {
        return value > 0;
    }
}

template <typename T>
void writeValue(std::ostringstream& stream, T value)
{
    if constexpr (std::is_enum_v<T>) {
        stream << static_cast<long long>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        if (value) {
            stream << value;
        }
    } else {
        stream << value;
    }
}

} // namespace detail

// The value in the stream's default formatting; with plus, positive values get a leading "+".
template <typename T>
std::string ConvertToString(T value, bool plus = false)
{
    std::ostringstream stream;
    if (plus && detail::isPositive(value)) {
        stream << '+';
    }
    detail::writeValue(stream, value);
    return stream.str();
}

// The shortest decimal text that reads back to the same number ("3599" for 3599.0): whole seconds
// and large times stay exact, unlike ConvertToString's six significant digits.
std::string exactNumberText(double value);

// Cuts at every separator; empty pieces are kept, so "" gives one empty piece.
std::vector<std::string> split(std::string text, const std::string& sep);

// An id from outside (a record key): 1 to 9 decimal digits and nothing else, so that it names a
// row and reads back as an int.
bool isDigitText(const std::string& text);

std::vector<int> getArrayInteger(const std::string& text);
std::vector<float> getArrayFloat(const std::string& text);
std::vector<std::string> getArrayString(const std::string& text);

std::string merge(const std::vector<std::string>& list, const std::string& sep);
std::string getStringWithDoubleQuotes(const std::string& text);
std::string strPlatformResName(const std::string& a, const std::string& b);
std::string fileNameRemoveExt(const std::string& name);
std::string& trimString(std::string& text);

// n in decimal; above 10000 the count of ten-thousands followed by the localised "万".
std::string getFormateNumString(long n);

// Replaces the first count occurrences of from (-1: all); the inserted text is not searched again.
std::string replaceString(std::string text, const std::string& from, const std::string& to, int count);
// Replaces every occurrence in place, as replaceString with count -1; answers the text. Screens use
// it to turn the line-break marker "↓" of localised texts into "\n".
std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);

// Byte length of the UTF-8 character starting with lead (1 to 4; a stray byte counts as 1).
int utf8CharLength(unsigned char lead);
// Cuts text into pieces of at most maxCharacters UTF-8 characters, never inside a character.
std::vector<std::string> cutUtf8Pieces(const std::string& text, int maxCharacters);

// "hh:mm:ss" of a duration in seconds.
std::string getCountDown(int seconds);

// "a.b.c" -> 100a + 10b + c: each part weighted by a power of ten from the right.
int getNumVersionByString(const char* version);

// The milliseconds inside "window.baidu_time(...)" of a web answer, divided by 1000.
long long getBaiduNetTime(const std::string& answer);
