/*
 * Keeps a per-placement count of watched videos as rows of a save table and works out from it how
 * many are left. The first call of sharedManager runs init, which runs checkData, so a stale day
 * is cleared before a caller gets the table. After that the counting methods trust the rows and do
 * not look at the date, so a day change during a run needs another checkData call.
 */
#include "game/shop/videos/AdUserData.h"

#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kDateKey = "ad_date";

} // namespace

AdUserData* AdUserData::sharedManager()
{
    static AdUserData* table = [] {
        auto* created = new AdUserData();
        created->init();
        return created;
    }();
    return table;
}

AdUserData::AdUserData() : UserDataBase("ad")
{
    VZLeakUtils::share()->addClass("AdUserData");
}

AdUserData::~AdUserData()
{
    VZLeakUtils::share()->removeClass("AdUserData");
}

bool AdUserData::init()
{
    if (!UserDataBase::init()) {
        return false;
    }
    checkData();
    return true;
}

bool AdUserData::isNewDay(std::string& today)
{
    // Filled before the comparison, so the caller has the date whatever the result.
    today = getSysDate(TimeFormatYearFirst, TimeSepDash);
    std::string stored;
    return !getValue(kDateKey, stored) || stored != today;
}

void AdUserData::checkData()
{
    std::string today;
    std::vector<ADPlaceMent> placements;
    // The order matters: isNewDay fills today, and the placements are read only when the day has
    // changed.
    if (!isNewDay(today) || !getAllPlacement(placements)) {
        return;
    }
    for (const ADPlaceMent& placement : placements) {
        // A placement with showTime 0 keeps its count over the day change.
        if (placement.showTime != 0) {
            updateValue(placement.name, "0", true);
        }
    }
    // Written after the counts, so a reset that stops earlier leaves the day new and is done
    // again.
    updateValue(kDateKey, today, true);
}

int AdUserData::getADPlaceWatchTime(const ADPlaceMent& placement)
{
    int count = 0;
    getValue(placement.name, count);
    return std::max(count, 0);
}

int AdUserData::getADPlaceRemainTime(const ADPlaceMent& placement)
{
    if (!placement.enable) {
        return 0;
    }
    int count = 0;
    if (getValue(placement.name, count)) {
        // With a limit of 3 and a count of 1 this gives 2; a placement with showTime 0 watched
        // once gives 0 - 1 = -1, so callers must take values below 1 as none left.
        return placement.showTime - count;
    }
    return placement.showTime == 0 ? 1 : placement.showTime;
}

void AdUserData::watchADPlace(const ADPlaceMent& placement)
{
    int count = 0;
    getValue(placement.name, count);
    updateValue(placement.name, std::to_string(count + 1), true);
}
