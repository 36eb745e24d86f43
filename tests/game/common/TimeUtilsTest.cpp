/*
 * Covers formatting, parsing and comparing dates in two conventions, chosen by a flag: true means
 * the tm fields hold the year and month as people write them, false means the C library's form
 * with years since 1900 and months from 0. Format and separator are passed to each call, and
 * parsing must be given the same pair that the text was written with.
 */
#include "game/common/TimeUtils.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Stores the numbers as given, without converting them, so the caller decides which convention the
// result follows.
tm humanDate(int year, int month, int day)
{
    tm t{};
    t.tm_year = year;
    t.tm_mon = month;
    t.tm_mday = day;
    return t;
}

TEST(TimeUtils, DateToStringFormats)
{
    const tm may3 = humanDate(2017, 5, 3);
    EXPECT_EQ(dateToString(may3, true, TimeFormatYearFirst, TimeSepDash), "2017-5-3");
    EXPECT_EQ(dateToString(may3, true, TimeFormatDayFirst, TimeSepSlash), "3/5/2017");
    // 117 and 4 are 2017 - 1900 and May counted from 0, so this is the same day as may3.
    tm system = humanDate(117, 4, 3);
    EXPECT_EQ(dateToString(system, false, TimeFormatYearFirst, TimeSepSlash), "2017/5/3");
    system.tm_hour = 7;
    system.tm_min = 5;
    system.tm_sec = 9;
    // Day and month are written without padding, while the time fields are padded to two digits.
    EXPECT_EQ(dateTimeToString(system, false, TimeFormatDayFirst, TimeSepDash), "3-5-2017 07:05:09");
}

TEST(TimeUtils, SysDateMatchesDateToString)
{
    const tm today = getSystemTime(true);
    EXPECT_EQ(getSysDate(TimeFormatDayFirst, TimeSepSlash),
              dateToString(today, true, TimeFormatDayFirst, TimeSepSlash));
}

TEST(TimeUtils, ParsingReadsFieldsInFormatOrder)
{
    const tm dayFirst = dateFromString("3/5/2017", true, TimeFormatDayFirst, TimeSepSlash);
    EXPECT_EQ(dayFirst.tm_year, 2017);
    EXPECT_EQ(dayFirst.tm_mon, 5);
    EXPECT_EQ(dayFirst.tm_mday, 3);
    const tm system = dateFromString("2017-5-3", false, TimeFormatYearFirst, TimeSepDash);
    EXPECT_EQ(system.tm_year, 117);
    EXPECT_EQ(system.tm_mon, 4);

    const tm full = tmFromString("2017-5-3 12:30", true, TimeFormatYearFirst, TimeSepDash);
    EXPECT_EQ(full.tm_hour, 12);
    EXPECT_EQ(full.tm_min, 30);
    EXPECT_EQ(full.tm_sec, 0);
    // A date without a time means midnight, so the difference is 43200 + 1800 + 15 = 45015
    // seconds.
    EXPECT_EQ(timeFromString("2017-5-3 12:30:15", TimeFormatYearFirst, TimeSepDash) -
                  timeFromString("2017-5-3", TimeFormatYearFirst, TimeSepDash),
              12 * 3600 + 30 * 60 + 15);
}

TEST(TimeUtils, DateBetweenIncludesBothEndsInEitherOrder)
{
    struct Case {
        const char* date;
        bool inside;
    } cases[] = {
        {"2016-12-21", true}, {"2016-12-19", false}, {"2017-12-30", false},
        {"2016-12-20", true}, {"2016-12-30", true},
    };
    for (const Case& c : cases) {
        // The range is given once with the later date first and once with the earlier one first;
        // the limits themselves count as inside.
        EXPECT_EQ(dateBetween("2016-12-30", "2016-12-20", c.date, TimeFormatYearFirst, TimeSepDash), c.inside)
            << c.date;
        EXPECT_EQ(dateBetween("2016-12-20", "2016-12-30", c.date, TimeFormatYearFirst, TimeSepDash), c.inside)
            << c.date;
    }
}

TEST(TimeUtils, DaysBetweenDates)
{
    EXPECT_EQ(get_days("2016-12-31", "2017-1-1"), 1);
    EXPECT_EQ(get_days("2017-1-1", "2016-12-31"), -1);
    // 2016 is a leap year, so February adds 29 days.
    EXPECT_EQ(get_days("2016-2-1", "2016-3-1"), 29);
    EXPECT_EQ(get_days("2017-3-1", "2017-3-1"), 0);
}

TEST(TimeUtils, ClocksAgree)
{
    const long long millis = getCurrentTime();
    const time_t seconds = getSecondTime();
    // The two clocks are read one after the other, so a second may tick over in between.
    EXPECT_LE(std::llabs(millis / 1000 - seconds), 1);
}

} // namespace
