/*
 * Keeps the play and purchase counters in the settings store and refills them once enough days
 * have passed. A fixed table gives each counter its reset value, its mode and the counter to query
 * next. applyEndlessGameNumber drives the refresh: it compares two times, resets or stores the
 * counter, announces the result and then queries the next key. Resetting a tower's play counter
 * can also end the run. The limit and the prices of extra plays come from the tower's data file,
 * read anew on each call.
 */
#include "game/modes/towers/records/EndlessGameNumber.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/RankingWeekData.h"

#include <algorithm>
#include <cstdlib>

namespace {

const long long kSecondsPerDay = 86400;
const int kDefaultBuyMax = 5;
// Stands in when the data file cannot be read, has no prices, or holds a price that is not a
// string.
const int kDefaultBuyPrice = 200;
// The settings-store default that tells a counter never stored.
const int kNotStored = -1000;

// A play counter names its buy counter as the next key, and a buy counter names none, so a chain
// of queries ends after two steps.
const EndlessGameNumber s_endlessGameNumber[] = {
    {"gamePlayNum", 3, 3, "gamePlayBuyNum", 3},
    {"gamePlayBuyNum", 3, 3, "", 3},
    {"gameTowerNum", 1, 1, "gameTowerBuyNum", kEndlessMode},
    {"gameTowerBuyNum", 0, 5, "", kEndlessMode},
    {"gameSeasonNum", 1, 1, "gameSeasonBuyNum", kSeasonMode},
    {"gameSeasonBuyNum", 0, 5, "", kSeasonMode},
};

// Indexed by the mode minus kEndlessMode, so the endless tower must stay first and the season
// tower second.
const EndlessGameNumberKey s_endlessGameNumberKey[] = {
    {"gameTowerNum", "gameTowerBuyNum"},
    {"gameSeasonNum", "gameSeasonBuyNum"},
};

void storeCounter(const std::string& key, int value)
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(key.c_str(), value);
    // Flushed at once, so the counter does not wait for a later save of the settings.
    settings->flush();
}

// The tower data file's "Amount" array; false when the file cannot be read (array stays null when
// it is missing).
bool readAmounts(int mode, rapidjson::Document& document, const rapidjson::Value*& amounts)
{
    amounts = nullptr;
    const EndlessTable* table = getEndlessTable(mode);
    if (!table || !readJsonDocument(table->dataFile, true, document)) {
        return false;
    }
    amounts = jsonArray(document, "Amount");
    return true;
}

bool isPlayKey(const std::string& key)
{
    // "gamePlayNum" is not among these keys, so resetting it never touches heroes or floors.
    return key == s_endlessGameNumberKey[0].playKey || key == s_endlessGameNumberKey[1].playKey;
}

} // namespace

bool EndlessGameNumber::checkDate(int nowDay, int eventDay) const
{
    NewEndlessData* floors = getEndlessFloorData(missionMode);
    const int resetDays = floors ? floors->getResetDays() : 1;
    Log::sharedLog()->logInfo(3, "EndlessGameNumber::checkDate(%d,%d) - mission mode:%d,reset day:%d", nowDay,
                              eventDay, missionMode, resetDays);
    // With 7 reset days and an event on day 100, day 106 is too early and day 107 is due. The
    // distance has no sign, so a host day that lies far enough before the event also counts as
    // due.
    return std::abs(eventDay - nowDay) >= resetDays;
}

// Returns the value without storing it; the caller saves it. If a hero is still alive the run goes
// on and only the counter is refilled, otherwise heroes and floors are cleared together so that
// the next run starts from nothing.
int EndlessGameNumber::resetNumber() const
{
    if (isPlayKey(key)) {
        EndlessRoleUserData* heroes = getEndlessRoleUserData(missionMode);
        const bool allDead = heroes->allHeroDead();
        Log::sharedLog()->logInfo(3, "EndlessGameNumber::resetNumber() - mission mode:%d, %s", missionMode,
                                  allDead ? "reset all." : "hero not all dead.");
        if (allDead) {
            heroes->resetAll();
            getEndlessFloorUserData(missionMode)->resetAll();
        }
    }
    return resetValue;
}

const EndlessGameNumberKey* getEndlessGameNumberKey(int mode)
{
    if (mode == kEndlessMode || mode == kSeasonMode) {
        // Mode 5 gives entry 0 and mode 6 entry 1; the check above keeps other modes from indexing
        // outside the array.
        return &s_endlessGameNumberKey[mode - kEndlessMode];
    }
    return nullptr;
}

// Copies the row into the out argument, which stays unchanged when the key is unknown.
bool getEndlessGameNumber(const std::string& key, EndlessGameNumber& out)
{
    for (const EndlessGameNumber& row : s_endlessGameNumber) {
        if (row.key == key) {
            out = row;
            return true;
        }
    }
    return false;
}

int storedEndlessGameNumber(const std::string& key)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), kNotStored);
}

int readEndlessGameNumber(const std::string& key)
{
    const int stored = storedEndlessGameNumber(key);
    EndlessGameNumber row;
    // A stored value is returned as it is, and an unknown key that was never stored reads as 0
    // without being written. Only a known key gets past this point, on its first read, and then
    // starts at its reset value.
    if (stored != kNotStored || !getEndlessGameNumber(key, row)) {
        return stored == kNotStored ? 0 : stored;
    }
    engine::UserDefault::getInstance()->setIntegerForKey(key.c_str(), row.resetValue);
    return row.resetValue;
}

// Unlike storeCounter alone, this also reports the new value as an event, so it suits real changes
// rather than values merely copied in.
void saveEndlessGameNumber(const std::string& key, int value)
{
    storeCounter(key, value);
    InterfaceManager::logEvent(key, std::to_string(value));
}

void finishEndlessGameNumber(const std::string& key)
{
    saveEndlessGameNumber(key, 0);
}

int getEndlessTowerBuyMax(int mode)
{
    rapidjson::Document document;
    const rapidjson::Value* amounts = nullptr;
    if (!readAmounts(mode, document, amounts)) {
        return kDefaultBuyMax;
    }
    // One purchase per price: four entries allow 4. A readable file without the array allows none,
    // whereas an unreadable file falls back to the default.
    return amounts ? static_cast<int>(amounts->Size()) : 0;
}

int getEndlessTowerBuyNumber(int n, int mode)
{
    rapidjson::Document document;
    const rapidjson::Value* amounts = nullptr;
    if (!readAmounts(mode, document, amounts) || !amounts || amounts->Empty()) {
        return kDefaultBuyPrice;
    }
    const int last = static_cast<int>(amounts->Size()) - 1;
    // With 3 prices, n from 0 to 2 picks its own, 7 picks the last and -1 the first. The check for
    // an empty array above matters here, since std::clamp needs its upper bound not to be below
    // the lower one.
    const rapidjson::Value& price = (*amounts)[static_cast<rapidjson::SizeType>(std::clamp(n, 0, last))];
    return price.IsString() ? std::atoi(price.GetString()) : kDefaultBuyPrice;
}

bool applyEndlessGameNumber(const std::string& key, long long storedTime, long long hostTime,
                            const std::string& value)
{
    EndlessGameNumber row;
    if (!getEndlessGameNumber(key, row)) {
        return false;
    }
    if (key == "gameTowerNum" || key == "gamePlayNum") {
        RankingWeekData::sharedManager()->updateTime(hostTime);
    }
    // Whole days are compared, not elapsed seconds: 86399 falls on day 0 and 86400 on day 1, so
    // times one second apart can differ by a day.
    const int nowDay = static_cast<int>(hostTime / kSecondsPerDay);
    const int eventDay = static_cast<int>(storedTime / kSecondsPerDay);
    if (row.checkDate(nowDay, eventDay)) {
        saveEndlessGameNumber(key, row.resetNumber());
    } else {
        // The incoming value is capped at the reset value: with a reset value of 3, "7" stores 3
        // and "2" stores 2, while an empty text stores 3. No event is logged on this path.
        storeCounter(key, value.empty() ? row.resetValue : std::min(std::atoi(value.c_str()), row.resetValue));
    }
    // Posted after the counter is stored, because the payload carries only the key and a listener
    // has to read the value itself.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(key), "event");
    engine::NotificationCenter::getInstance()->postNotification("INT_QUERY_EVENT_BACK", payload);
    if (!row.nextKey.empty()) {
        InterfaceManager::qureyEvent(row.nextKey, false, nullptr);
    }
    return true;
}
