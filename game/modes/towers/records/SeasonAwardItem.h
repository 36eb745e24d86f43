#pragma once

#include <string>

// One entry of the last season's reward list ("season_award"): its position, counted from 1, is
// the rank it rewards; the season entry screen gives the three fields their meaning.
struct SeasonAwardItem {
    int index = -1;
    std::string first;
    int second = 0;
    int third = 0;

    // Fills the record from exactly three ","-separated fields (each trimmed); false otherwise.
    bool init(int entryIndex, const std::string& entry);
};
