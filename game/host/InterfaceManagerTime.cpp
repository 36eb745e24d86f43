// Server-time answers: the clock, the day rules and the daily task list.
#include "game/host/InterfaceManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/tables/TaskData.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/CityHooks.h"

#include <algorithm>
#include <cstdlib>

using engine::Dictionary;
using engine::Integer;
using engine::String;

namespace {

const int kUiMainMenu = 3;
const int kUiGiftCalendar = 224;
// Seconds in a day; the host's times are divided by it to count whole days.
const long long kDay = 86400;

// "" and "0" are the host's unknown time.
bool hasTime(const std::string& text)
{
    return !text.empty() && text != "0";
}

void networkRemind()
{
    UIHooks::shared().showSystemRemind(VZLanguage::share()->getString("网络连接失败"));
}

// Builds the dictionary for postTime. The action travels as an Integer, the times as Strings. With
// a null fun the "fun" key is left out altogether instead of being set empty.
Dictionary* timePayload(const char* fun, const std::string& timeStr, int action, const std::string& longTime)
{
    Dictionary* payload = Dictionary::create();
    if (fun) {
        payload->setObject(String::create(fun), "fun");
    }
    payload->setObject(String::create(timeStr), "timeStr");
    payload->setObject(Integer::create(action), "action");
    payload->setObject(String::create(longTime), "longTime");
    return payload;
}

// The six tasks of a day, one per category, from the band that the days since the first play reach.
std::string newTaskList(long long now, long long first)
{
    // Whole blocks of eight days since the first play. 17 days give 17 / 8 = 2.
    const long long periods = (now - first) / kDay / 8;
    // Clamping to 0..4 covers a first play later than now and keeps everything from day 32 on in
    // the last band. The bands start at 1, 21, 41, 61 and 81, so block 2 gives 41.
    const long long band = std::min<long long>(std::max<long long>(periods, 0), 4) * 20 + 1;
    TaskData* catalogue = DataCacheManager::shareManager()->getTaskData();
    std::vector<std::string> ids;
    for (int category = 1; category <= 6; ++category) {
        // One random id out of the band's twenty: category 3 in band 41 draws from 3041 to 3060.
        // An id the catalogue lacks is skipped without a second draw, so the list can hold fewer
        // than six tasks.
        const std::string id = ConvertToString(category * 1000 + band + lrand48() % 20);
        if (catalogue && catalogue->getTaskDataWithID(id)) {
            ids.push_back(id + ",0,0");
        }
    }
    return merge(ids, ";");
}

} // namespace

std::string InterfaceManager::dayKey(const std::string& timeStr)
{
    // Texts shorter than seven characters count as having no day, too. "2024-05-01 10:00:00" gives
    // "2024-05-01".
    if (!hasTime(timeStr) || timeStr.size() < 7) {
        return "";
    }
    return split(timeStr, " ")[0];
}

// Broadcast answers all go out under this one name, so only the payload tells one from another.
void InterfaceManager::postTime(Dictionary* payload)
{
    engine::NotificationCenter::getInstance()->postNotification("INT_QUERY_TIME_BACK", payload);
}

// Takes the host's answer in a fixed order: check the time, set the clock, apply the day rules,
// then hand the answer on. The clock comes first so that whatever runs later in this call finds it
// already set.
void InterfaceManager::queryTimeCallBack(const std::string& hostTimeStr, int action, const std::string& dataStr,
                                         const std::string& hostLongTime)
{
    long long now = 0;
    // An absent time isn't refused; now simply stays 0. Only a text that is present but unreadable
    // counts as refused, and then both texts are blanked so that no later step uses half an
    // answer.
    const bool refused = hasTime(hostLongTime) && !readHostSeconds(hostLongTime, now);
    if (refused) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::queryTimeCallBack(%d): the time \"%s\" is no time of the "
                                     "years 2000 to 9999, taken as no time",
                                  action, hostLongTime.c_str());
    }
    // A refused answer is one without a time, as when the host could not get it.
    const std::string timeStr = refused ? std::string() : hostTimeStr;
    const std::string longTime = refused ? std::string() : hostLongTime;
    bool mainCity = isMainCity();
    UIHooks::shared().hideNetworkConnectLayer(hasTime(timeStr), true, false);
    if (action == -10000) {
        RedPointManager::shareManager()->queryData(-504, timeStr);
        RedPointManager::shareManager()->queryData(-800, timeStr);
        if (hasUIObject(kUiMainMenu)) {
            CityHooks::shared().querySevenGiftData(-504, timeStr);
        }
        // Keeps this action from showing the network reminder, both below and in dailyTasks.
        mainCity = false;
    } else if (action == 10000 && hasUIObject(kUiGiftCalendar)) {
        // The open calendar gets the answer directly; dispatchTime still broadcasts it afterwards.
        ShopHooks::shared().queryGiftTimeBack(timeStr, 10000, dataStr, longTime);
    }
    // A refused text was blanked above, so a time here means now holds the parsed seconds.
    if (hasTime(longTime)) {
        DataManager::shareDataManager()->setServerTime(static_cast<double>(now));
        DataManager::shareDataManager()->setHasServerTime(true);
        ModesHooks::shared().seasonKeyCheckSaveTime(now);
    }
    if (!hasTime(timeStr)) {
        if (action != -503 && !CityHooks::shared().isGuiding() && mainCity) {
            networkRemind();
        }
    } else {
        dayRules(timeStr, action, longTime);
    }
    // Runs without a time as well, so each branch there has to cope with an empty timeStr.
    dispatchTime(timeStr, action, dataStr, longTime, mainCity);
}

void InterfaceManager::dayRules(const std::string& timeStr, int action, const std::string& longTime)
{
    const std::string key = dayKey(timeStr);
    if (key.empty()) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Starts this at most once per day key; the day is stored first, so a repeated answer on the
    // same day does nothing.
    if (action == -512 && key != store->getStringForKey("DayNumber")) {
        store->setStringForKey("DayNumber", key);
        startMyMoreApp();
    }
    if (action != -511) {
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    // Read before it is overwritten: the mission count goes back to 5 only when the stored day
    // differs from the new one.
    const std::string old = store->getStringForKey("heromission");
    hub->setHeroCopyTime(key);
    hub->setCurDay(key);
    if (old != key) {
        store->setIntegerForKey("mission", 5);
        store->setStringForKey("heromission", key);
    }
    hub->setIsGetTime(true);
    // Without the host's time ("0" or empty) the weekday is unknown: it stays as it was.
    long long seconds = 0;
    if (readHostSeconds(longTime, seconds)) {
        const long long days = seconds / kDay;
        // Day 0 of the Unix epoch was a Thursday, hence + 4 with Sunday as 0. 946684800 seconds
        // are 10957 days, and 10961 % 7 = 6, a Saturday. The second + 7 and % 7 keep a negative
        // count within 0..6.
        hub->setDay(static_cast<int>(((days + 4) % 7 + 7) % 7));
    }
}

void InterfaceManager::dispatchTime(const std::string& timeStr, int action, const std::string& dataStr,
                                    const std::string& longTime, bool mainCity)
{
    if (action == -500 || action == -800) {
        RedPointManager::shareManager()->queryData(action, timeStr);
        // The red points hear of an empty time, but the broadcast is held back for it; "0" still
        // goes out.
        if (!timeStr.empty()) {
            postTime(timePayload("drawView", timeStr, action, longTime));
        }
    } else if (action == -501 || action == -801) {
        Dictionary* payload = timePayload("receiveSeventGift", timeStr, action, longTime);
        payload->setObject(String::create(dataStr), "dataStr");
        postTime(payload);
    } else if (action == -504 || action == -503) {
        RedPointManager::shareManager()->queryData(action, timeStr);
        // With the main menu open the answer goes straight to it; otherwise it is broadcast under
        // the same function name.
        if (hasUIObject(kUiMainMenu)) {
            CityHooks::shared().querySevenGiftData(action, timeStr);
        } else {
            postTime(timePayload("querySevenGiftData", timeStr, action, longTime));
        }
    } else if (action == -1000 || action == -10000) {
        // Both actions refresh the task list, but only -1000 asks for a redraw.
        if (dailyTasks(timeStr, longTime, mainCity) && action == -1000) {
            postTime(timePayload("drawView", timeStr, action, longTime));
        }
    } else {
        postTime(timePayload(nullptr, timeStr, action, longTime));
    }
}

bool InterfaceManager::dailyTasks(const std::string& timeStr, const std::string& longTime, bool mainCity)
{
    if (!hasTime(timeStr) || !hasTime(longTime)) {
        if (mainCity) {
            networkRemind();
        }
        return false;
    }
    UserData* save = DataManager::shareDataManager()->getUserData();
    if (!save) {
        return true;
    }
    // Set once, at the first answer with a time, and kept as the start from which newTaskList
    // counts its days.
    if (save->getTaskCount().empty()) {
        save->setTaskCount(longTime);
    }
    const std::string date = split(timeStr, " ")[0];
    // The list is drawn at random, so this return keeps one day's tasks from being replaced by
    // later answers.
    if (date == save->getTaskTime()) {
        return true;
    }
    long long now = 0;
    long long first = 0;
    if (!readHostSeconds(longTime, now) || !readHostSeconds(save->getTaskCount(), first)) {
        // If either time can't be read the difference becomes 0, which selects the lowest band.
        first = now;
    }
    save->setTaskTime(date);
    save->setTaskData(newTaskList(now, first));
    save->saveTaskData();
    RedPointManager::shareManager()->checkRedPointStatus(17);
    return true;
}
