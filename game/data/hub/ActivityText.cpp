/*
 * Gives uniform access to the activity texts that the data hub keeps in separate members. A table
 * ties each activity to its remote key, its smallest size and the hub's getter and setter, and the
 * methods work through that row. load brings a remote text into the hub, and elements splits it
 * and decides whether the activity exists.
 */
#include "game/data/hub/ActivityText.h"

#include "game/common/HostHooks.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"

namespace {

// One activity's entry; get and set are pointers to the hub's member functions, so one code path
// serves differently named members.
struct ActivityRow {
    Activity activity;
    const char* key;
    size_t least;
    std::string (DataManager::*get)() const;
    void (DataManager::*set)(std::string);
};

const ActivityRow kRows[] = {
    {Activity::SevenGift, "Landing", 3, &DataManager::getSevenGiftData, &DataManager::setSevenGiftData},
    {Activity::SevenGift1, "Landing2", 3, &DataManager::getSevenGiftData1, &DataManager::setSevenGiftData1},
    {Activity::FirstRecharge, "activityData1", 3, &DataManager::getActivityData1, &DataManager::setActivityData1},
    {Activity::RechargeRebate, "activityData2_1", 4, &DataManager::getActivityData2, &DataManager::setActivityData2},
    {Activity::FestivalReward, "FestivalGiftData_1", 5, &DataManager::getFestivalGiftData,
     &DataManager::setFestivalGiftData},
    {Activity::FestivalGift, "Holidaygifts", 5, &DataManager::getChristmasData, &DataManager::setChristmasData},
    {Activity::Convert, "Convert", 5, &DataManager::getConvertData, &DataManager::setConvertData},
};

const ActivityRow& rowOf(Activity activity)
{
    for (const ActivityRow& row : kRows) {
        if (row.activity == activity) {
            return row;
        }
    }
    // Each of the seven activities has a row, so this is reached only for a value outside the
    // enumeration. A new activity without a row would read and overwrite the text of SevenGift.
    return kRows[0];
}

DataManager* hub()
{
    return DataManager::shareDataManager();
}

} // namespace

const char* ActivityText::remoteKey(Activity activity)
{
    return rowOf(activity).key;
}

size_t ActivityText::leastElements(Activity activity)
{
    return rowOf(activity).least;
}

std::string ActivityText::text(Activity activity)
{
    return (hub()->*rowOf(activity).get)();
}

void ActivityText::setText(Activity activity, const std::string& text)
{
    (hub()->*rowOf(activity).set)(text);
}

std::vector<std::string> ActivityText::elements(Activity activity)
{
    const std::string current = text(activity);
    if (current.empty()) {
        return {};
    }
    std::vector<std::string> pieces = split(current, ";");
    // FestivalReward needs five pieces, so a text with four gives the same empty list as no text
    // at all, and callers can index up to the least size without checking again.
    if (pieces.size() < leastElements(activity)) {
        return {};
    }
    return pieces;
}

bool ActivityText::isPresent(Activity activity)
{
    return !elements(activity).empty();
}

void ActivityText::load(Activity activity)
{
    // An empty answer replaces the hub's text as well, which makes the activity absent.
    setText(activity, HostHooks::shared().getOnlineConfig(remoteKey(activity), "", true));
}

void ActivityText::resetVersions()
{
    UserData* save = hub()->getUserData();
    // The table does not drive these calls, so a new activity needs its own reset here besides its
    // row.
    save->resetGiftData0();
    save->resetGiftData1();
    save->resetSevenGiftData();
    save->resetSevenGiftData1();
    save->resetFestivalGiftData();
    save->resetChristmasGiftData();
    save->resetConvertData();
}
