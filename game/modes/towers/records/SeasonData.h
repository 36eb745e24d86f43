#pragma once

#include "game/modes/towers/records/SeasonDataItem.h"

#include <string>
#include <vector>

// The season tower's schedule, as the remote setting "season_now" announces it: entries separated
// by ";", each a season number, a start and an end separated by ",".
class SeasonData {
public:
    SeasonData();
    virtual ~SeasonData();

    // Replaces the list by the entries of the text; an entry without exactly three parts stops the
    // reading (the entries before it stay) and answers false. True when the list is not empty.
    bool init(const std::string& schedule);
    // The first season whose start and end hold now, and the one after it in the list (when there
    // is one); the found season is also kept as the current one. False, nothing copied, when none.
    bool getSeasonNow(long long now, SeasonDataItem& current, SeasonDataItem& next);
    const std::vector<SeasonDataItem>& getItems() const { return m_items; }

    // The season found last by getSeasonNow, for the rest of the run.
    static SeasonDataItem getItemNow();
    // The remote settings "season_now" and "season_award".
    static std::string getSeasonOnlineData();
    static std::string getSeasonAwardData();
    static void showSeasonOnlineError();
    // The season the package's data files were made for ("season", "ID" of the season data file,
    // default 1), read once. A season number of -1 stands for it.
    static int getPackageSeason();

private:
    static SeasonDataItem m_itemNow;

    std::vector<SeasonDataItem> m_items;
};
