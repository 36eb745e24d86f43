#pragma once

#include <ctime>
#include <string>

// Clock and calendar helpers. A "human" calendar record holds the full year and a month from
// 1 to 12; otherwise the system convention applies (years since 1900, months 0 to 11).

enum TimeFormat {
    TimeFormatYearFirst = 0,
    TimeFormatDayFirst = 1,
};

enum TimeSep {
    TimeSepDash = 0,
    TimeSepSlash = 1,
};

// Wall-clock milliseconds.
long long getCurrentTime();
time_t getSecondTime();
tm getSystemTime(bool human);

std::string dateToString(tm t, bool human, TimeFormat format, TimeSep sep);
std::string dateTimeToString(tm t, bool human, TimeFormat format, TimeSep sep);
std::string getSystemTimeString();
std::string getSysDate(TimeFormat format, TimeSep sep);

tm dateFromString(const std::string& text, bool human, TimeFormat format, TimeSep sep);
bool hmsFromString(const std::string& text, tm& t);
tm tmFromString(const std::string& text, bool human, TimeFormat format, TimeSep sep);

// Seconds since the epoch of a local time given with human year and month, daylight-saving
// time taken as not in effect.
time_t convert(int year, int month, int day, int hour, int minute, int second);
time_t convert(tm t);
time_t convertEx(tm t);
time_t timeFromString(const std::string& text, TimeFormat format, TimeSep sep);
time_t getSystemTimeEx();

// Whether the day of date lies between start and end (both included, in either order).
bool dateBetween(const std::string& start, const std::string& end, const std::string& date,
                 TimeFormat format, TimeSep sep, bool unused = false);

// Whole days from a to b ("year-month-day"), negative when b is earlier.
int get_days(const char* a, const char* b);

// A time the host reports, in seconds since 1970 (UTC), is taken only from the year 2000 to the
// year 9999: anything else is no time a phone can have, and further out it would not fit the
// types the game reckons with.
bool isHostSeconds(long long seconds);
// The whole seconds of a host's decimal text (digits only), when they pass isHostSeconds.
bool readHostSeconds(const std::string& text, long long& seconds);

// "year/month/day hour:minute:second" with daylight-saving time left to the system.
time_t convert_string_to_time_t(const std::string& text);
