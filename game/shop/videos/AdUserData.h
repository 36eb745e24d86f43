#pragma once

#include "game/data/hub/UserDataBase.h"
#include "game/shop/videos/ADPlaceMent.h"

#include <string>

// Today's completed videos per placement, in the save table "ad" (key: the placement's name;
// "ad_date": the device date of the last reset, "%d-%d-%d"). Nothing is kept in memory. The day
// resets when the table is first opened in a run and whenever the main city is built.
class AdUserData : public UserDataBase {
public:
    static AdUserData* sharedManager();

    bool init() override;
    // today := the device date; false only when "ad_date" holds exactly that date.
    bool isNewDay(std::string& today);
    // On a new day, zeroes the count of every placement with a limit and stores the date; with no
    // readable placement nothing is written.
    void checkData();
    // Today's count; 0 without a row, and a negative stored count reads as 0.
    int getADPlaceWatchTime(const ADPlaceMent& placement);
    // Videos still offered today: 0 when disabled; the limit minus today's count (no floor); a
    // placement without a row offers its limit, or one video when it has none.
    int getADPlaceRemainTime(const ADPlaceMent& placement);
    // One more completed video today.
    void watchADPlace(const ADPlaceMent& placement);

private:
    AdUserData();
    ~AdUserData() override;
};
