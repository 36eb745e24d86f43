/*
 * Reads the engine clock and converts between calendar records, date texts and epoch seconds in
 * local time. formatDate and the convert functions expect human records, so a system record must
 * pass through toHuman exactly once, and a text must be parsed with human set. timeFromString and
 * getSystemTimeEx both end in convertEx, so their results can be compared with each other.
 */
#include "game/common/TimeUtils.h"

#include "engine/core/Clock.h"
#include "game/common/StringUtils.h"

#include <cstdio>
#include <utility>

namespace {

const char* dateFormat(TimeSep sep)
{
    // Serves both printing and scanning. Numbers are not padded: 5 March 2024 gives "2024-3-5".
    return sep == TimeSepSlash ? "%d/%d/%d" : "%d-%d-%d";
}

void toHuman(tm& t)
{
    t.tm_year += 1900;
    t.tm_mon += 1;
}

std::string formatDate(const tm& human, TimeFormat format, TimeSep sep)
{
    char text[64];
    if (format == TimeFormatDayFirst) {
        std::snprintf(text, sizeof(text), dateFormat(sep), human.tm_mday, human.tm_mon, human.tm_year);
    } else {
        std::snprintf(text, sizeof(text), dateFormat(sep), human.tm_year, human.tm_mon, human.tm_mday);
    }
    return text;
}

} // namespace

long long getCurrentTime()
{
    return static_cast<long long>(engine::Clock::nowMilliseconds());
}

time_t getSecondTime()
{
    return static_cast<time_t>(engine::Clock::nowMilliseconds() / 1000);
}

tm getSystemTime(bool human)
{
    const time_t now = getSecondTime();
    tm local{};
    localtime_r(&now, &local);
    if (human) {
        toHuman(local);
    }
    return local;
}

std::string dateToString(tm t, bool human, TimeFormat format, TimeSep sep)
{
    if (!human) {
        toHuman(t);
    }
    return formatDate(t, format, sep);
}

std::string dateTimeToString(tm t, bool human, TimeFormat format, TimeSep sep)
{
    char clock[32];
    // Hour, minute and second are the same in both conventions, so t needs no shift first.
    std::snprintf(clock, sizeof(clock), " %02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return dateToString(t, human, format, sep) + clock;
}

std::string getSystemTimeString()
{
    return dateTimeToString(getSystemTime(true), true, TimeFormatYearFirst, TimeSepDash);
}

std::string getSysDate(TimeFormat format, TimeSep sep)
{
    return dateToString(getSystemTime(true), true, format, sep);
}

tm dateFromString(const std::string& text, bool human, TimeFormat format, TimeSep sep)
{
    tm t{};
    int first = 0;
    int month = 0;
    int last = 0;
    // Numbers that are not found stay 0, and text after the third is ignored, so a date followed
    // by a time also parses.
    std::sscanf(text.c_str(), dateFormat(sep), &first, &month, &last);
    t.tm_year = format == TimeFormatDayFirst ? last : first;
    t.tm_mon = month;
    t.tm_mday = format == TimeFormatDayFirst ? first : last;
    if (!human) {
        t.tm_year -= 1900;
        t.tm_mon -= 1;
    }
    return t;
}

bool hmsFromString(const std::string& text, tm& t)
{
    // Cleared first so that a short text such as "7:30" leaves the seconds at 0.
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_sec = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &t.tm_hour, &t.tm_min, &t.tm_sec);
    return true;
}

tm tmFromString(const std::string& text, bool human, TimeFormat format, TimeSep sep)
{
    // split gives at least one piece, even for an empty text, so pieces[0] exists.
    const std::vector<std::string> pieces = split(text, " ");
    tm t = dateFromString(pieces[0], human, format, sep);
    if (pieces.size() >= 2) {
        hmsFromString(pieces[1], t);
    }
    return t;
}

time_t convert(int year, int month, int day, int hour, int minute, int second)
{
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // With 0, mktime reads the fields as standard time on every date, so a daylight-saving change
    // does not put 23 or 25 hours between two midnights. get_days relies on this when it divides.
    t.tm_isdst = 0;
    return std::mktime(&t);
}

time_t convert(tm t)
{
    // The clock fields of t are dropped for midnight, which lets dateBetween compare whole days.
    return convert(t.tm_year, t.tm_mon, t.tm_mday, 0, 0, 0);
}

time_t convertEx(tm t)
{
    return convert(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

time_t timeFromString(const std::string& text, TimeFormat format, TimeSep sep)
{
    return convertEx(tmFromString(text, true, format, sep));
}

time_t getSystemTimeEx()
{
    return convertEx(getSystemTime(true));
}

bool dateBetween(const std::string& start, const std::string& end, const std::string& date,
                 TimeFormat format, TimeSep sep, bool)
{
    time_t from = convert(dateFromString(start, true, format, sep));
    time_t to = convert(dateFromString(end, true, format, sep));
    const time_t day = convert(dateFromString(date, true, format, sep));
    if (from > to) {
        std::swap(from, to);
    }
    return day >= from && day <= to;
}

int get_days(const char* a, const char* b)
{
    const tm from = dateFromString(a ? a : "", true, TimeFormatYearFirst, TimeSepDash);
    const tm to = dateFromString(b ? b : "", true, TimeFormatYearFirst, TimeSepDash);
    // From 2024-2-28 to 2024-3-1 is 172800 seconds, so 2 days.
    return static_cast<int>((convert(to) - convert(from)) / 86400);
}

bool isHostSeconds(long long seconds)
{
    const long long firstOf2000 = 946684800;
    const long long lastOf9999 = 253402300799;
    return seconds >= firstOf2000 && seconds <= lastOf9999;
}

bool readHostSeconds(const std::string& text, long long& seconds)
{
    // Checked before stoll, which throws on text without a number or out of range. 12 digits are
    // just what the upper bound of isHostSeconds needs.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long long read = std::stoll(text);
    if (!isHostSeconds(read)) {
        return false;
    }
    seconds = read;
    return true;
}

time_t convert_string_to_time_t(const std::string& text)
{
    tm t{};
    std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                &t.tm_min, &t.tm_sec);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // -1 lets mktime decide about daylight-saving time, so while it is in effect the result can
    // differ from that of timeFromString for the same text.
    t.tm_isdst = -1;
    return std::mktime(&t);
}
