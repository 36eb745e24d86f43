#pragma once

#include <string>

// One season of the schedule: its number and its start and end, as texts "year-month-day
// hour:minute:second" and as seconds since the epoch (local time).
struct SeasonDataItem {
    int id = -1;
    std::string start;
    std::string end;
    long long startTime = 0;
    long long endTime = 0;

    // Start and end both included.
    bool isBetween(long long time) const;
    // The date part of the start, before its first blank.
    std::string getStartDate() const;
};
