/*
 * Keeps the number of season chest keys and the timer that refills them, both stored as rows of
 * "season_key". m_saveTime is the server second at which the running refill period began, or
 * kNoRefill when none runs; m_remainTime is the number of seconds left, as last stored.
 * saveKeyCount() writes the count and starts or stops the timer, checkSaveTime() turns elapsed
 * time into keys, and resetKeyFinish() adds a single key. Timer changes go through storeTimer(),
 * which updates the fields and their rows together.
 */
#include "game/modes/towers/records/SeasonKeyData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"

#include <cstdlib>

namespace {

// These four texts are the row keys of the saved values; under a changed key the value stored
// before would no longer be found.
const char* const kCountRow = "9999";
const char* const kSaveTimeRow = "SEASON_CHEST_TIME";
const char* const kRemainRow = "SEASON_CHEST_LAST";
const char* const kSeasonRow = "SEASON_NOW_INDEX";
const int kDefaultRefillTime = 3600;
const int kSeasonChestFirst = 8000;
const int kSeasonChestLast = 8999;
const int kSeasonEquipBase = 10000;
const int kDiamonds = 2;

long long serverSeconds()
{
    return DataManager::shareDataManager()->getServerSeconds();
}

bool hasServerTime()
{
    return DataManager::shareDataManager()->getHasServerTime();
}

} // namespace

SeasonKeyData* SeasonKeyData::sharedManager()
{
    static SeasonKeyData* store = [] {
        auto* created = new SeasonKeyData();
        created->init();
        return created;
    }();
    return store;
}

SeasonKeyData::SeasonKeyData() : UserDataBase("season_key")
{
}

bool SeasonKeyData::init()
{
    // buyKey() calls init() again to reload the timer, so it has to stay repeatable.
    if (!UserDataBase::init()) {
        return false;
    }
    std::string text;
    if (getValue(kSaveTimeRow, text)) {
        m_saveTime = std::atoll(text.c_str());
    }
    if (getValue(kRemainRow, text)) {
        m_remainTime = std::strtod(text.c_str(), nullptr);
    }
    return true;
}

// A negative cache means not read yet; each getter below passes its own cache, so the data file is
// read once per setting as long as the value is not negative.
int SeasonKeyData::readConfig(const char* section, const char* key, const char* def, int& cache)
{
    if (cache < 0) {
        cache = std::atoi(getEndlessTable(kSeasonMode)->readData(section, key, def).c_str());
    }
    return cache;
}

int SeasonKeyData::getKeyRestTime()
{
    return readConfig("chest_key", "time", "3600", m_keyRestTime);
}

int SeasonKeyData::getKeyMax()
{
    return readConfig("chest_key", "max", "10", m_keyMax);
}

int SeasonKeyData::getKeyCost()
{
    return readConfig("chest_key", "cost", "10", m_keyCost);
}

int SeasonKeyData::getChestMax()
{
    return readConfig("chest_amount", "amount", "50", m_chestMax);
}

int SeasonKeyData::getRefillPeriod()
{
    // One second shorter than the setting: 3600 gives 3599. The result is at least 1, because
    // checkSaveTime() divides by it; a setting of 1 would give 0, so 3599 is taken instead.
    const int period = getKeyRestTime() - 1;
    if (period >= 1) {
        return period;
    }
    Log::sharedLog()->logInfo(3, "SeasonKeyData::getRefillPeriod() - refill time %d s is too short, %d s taken.",
                              getKeyRestTime(), kDefaultRefillTime);
    return kDefaultRefillTime - 1;
}

int SeasonKeyData::getTotalKeyCount()
{
    // The maximum is set beforehand as the default, for when getValue() puts no stored count in
    // its place.
    int count = getKeyMax();
    getValue(kCountRow, count);
    return count;
}

bool SeasonKeyData::hasNewKey()
{
    return getTotalKeyCount() > 0;
}

bool SeasonKeyData::hasFullKey()
{
    // Compares with >= because buyKey() adds a key without a limit and can take the count above
    // the maximum.
    return getTotalKeyCount() >= getKeyMax();
}

int SeasonKeyData::getCurrentSeason()
{
    int season = 0;
    getValue(kSeasonRow, season);
    return season;
}

bool SeasonKeyData::setCurrentSeason(int season)
{
    return updateValue(kSeasonRow, std::to_string(season), true);
}

bool SeasonKeyData::saveKeyCount(int count, SAVE_CHEST_KEY_TYPE reason, bool notify)
{
    Log::sharedLog()->logInfo(3, "SeasonKeyData::saveKeyCount(%d,%d)", count, reason);
    // The count is written first; if that fails, neither the notification nor the timer is
    // touched.
    if (!updateValue(kCountRow, std::to_string(count), true)) {
        return false;
    }
    if (notify) {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_SEASON_KEY_CHANGE",
                                                                    engine::Integer::create(reason));
    }
    const int period = getRefillPeriod();
    // A full bag needs no refill, so the timer is stopped whatever the reason for the change.
    if (count >= getKeyMax()) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::saveKeyCount(%d,%d) - full key.", count, reason);
        storeTimer(kNoRefill, period, "saveKeyCount");
    } else if (reason != kSaveKeySpend) {
        // Only spending starts a timer here. checkSaveTime() and resetKeyFinish() store their own
        // timer after this call, and a bought key leaves a running refill as it is.
        return true;
    } else if (!hasServerTime()) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::saveKeyCount(%d,%d) - did not has server time.", count, reason);
        // Without server time there is no start to record. The timer is left off, and the next
        // checkSaveTime() starts it with the time it is given.
        storeTimer(kNoRefill, period, "saveKeyCount");
    } else if (m_saveTime == kNoRefill) {
        // First key spent from a full bag: going from 10 to 9 with a maximum of 10 starts a period
        // now.
        storeTimer(serverSeconds(), period, "saveKeyCount");
    } else {
        // A refill is already running. Its start is kept, so spending another key does not lose
        // the time already waited.
        Log::sharedLog()->logInfo(3, "SeasonKeyData::saveKeyCount(%d,%d) - m_nSaveTime != SEASON_CHEST_TIME_NULL.",
                                  count, reason);
    }
    return true;
}

bool SeasonKeyData::buyKey(int uiId, int price)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The key and its price are saved in one transaction. The payment is attempted only after the
    // count was written, and the notification is held back with false until both are kept.
    const bool kept = SaveTransaction::run([&] {
        return saveKeyCount(getTotalKeyCount() + 1, kSaveKeyBuy, false) &&
               save->subVirNumber(uiId, kDiamonds, price, true);
    });
    if (!kept) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::buyKey(%d) - the save did not keep the purchase.", price);
        // saveKeyCount() may have changed the timer fields in memory before the transaction
        // failed, so they are read again from the saved rows.
        init();
        return false;
    }
    engine::NotificationCenter::getInstance()->postNotification("EVENT_SEASON_KEY_CHANGE",
                                                                engine::Integer::create(kSaveKeyBuy));
    return true;
}

void SeasonKeyData::checkSaveTime(long long now)
{
    if (hasFullKey()) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::checkSaveTime(%lld) - full key.", now);
        return;
    }
    const int period = getRefillPeriod();
    if (m_saveTime == kNoRefill) {
        // No start was recorded, so the period begins now and no keys are given for the time
        // before.
        storeTimer(now, period, "checkSaveTime");
        Log::sharedLog()->logInfo(3, "SeasonKeyData::checkSaveTime(%lld) - (m_nSaveTime == SEASON_CHEST_TIME_NULL).",
                                  now);
        return;
    }
    const long long elapsed = now - m_saveTime;
    // Whole periods since the start, each worth one key; several can come due at once after a long
    // absence.
    const long long earned = elapsed / period;
    Log::sharedLog()->logInfo(3, "SeasonKeyData::checkSaveTime(%lld) - nResetKeys:%lld", now, earned);
    if (earned > 0) {
        const int count = getTotalKeyCount();
        const int max = getKeyMax();
        // Added up as long long, so a very long absence cannot overflow. When this is false,
        // earned is below max - count, and the cast to int further down loses nothing.
        const bool full = count + earned >= max;
        const long long rest = elapsed % period;
        if (full) {
            Log::sharedLog()->logInfo(3, "SeasonKeyData::checkSaveTime() - %d(full)", max);
        }
        // If the count is not saved, the timer keeps its old start, and the same keys are worked
        // out again at the next call.
        if (saveKeyCount(full ? max : count + static_cast<int>(earned), kSaveKeyRefill, true)) {
            // The unfinished part of a period carries over. With a period of 3599 and 8000 seconds
            // elapsed, 2 keys are earned and 802 seconds are left over, so the start moves to now
            // - 802 and 2797 seconds remain.
            storeTimer(full ? kNoRefill : now - rest, full ? period : period - rest, "checkSaveTime");
        }
    } else if (elapsed > 0) {
        // Less than one period has passed: the start stays and only the seconds left are updated.
        // A time at or before the start changes nothing.
        storeTimer(m_saveTime, static_cast<double>(period - elapsed), "checkSaveTime");
    }
}

bool SeasonKeyData::resetKeyFinish()
{
    // Checked before the key is added, because the next period has to start from a server time.
    if (!hasServerTime()) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::resetKeyFinish() - %s", "did not has server time.");
        return false;
    }
    const int max = getKeyMax();
    const int count = getTotalKeyCount() + 1;
    const bool full = count >= max;
    if (full) {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::resetKeyFinish() - %d(full)", max);
    } else {
        Log::sharedLog()->logInfo(3, "SeasonKeyData::resetKeyFinish() - %d", count);
    }
    if (!saveKeyCount(full ? max : count, kSaveKeyReward, true)) {
        return false;
    }
    // saveKeyCount() handles the timer for a reward only when the bag is full, so the next period
    // is started here, counted from now.
    storeTimer(full ? kNoRefill : serverSeconds(), getRefillPeriod(), "resetKeyFinish");
    return true;
}

void SeasonKeyData::storeTimer(long long saveTime, double remainTime, const std::string& caller)
{
    m_saveTime = saveTime;
    m_remainTime = remainTime;
    saveSaveTime(caller);
    saveRemainTime(caller);
}

bool SeasonKeyData::saveSaveTime(const std::string& caller)
{
    Log::sharedLog()->logInfo(3, "SeasonKeyData::saveSaveTime(%s) - %lld", caller.c_str(), m_saveTime);
    return updateValue(kSaveTimeRow, std::to_string(m_saveTime), true);
}

bool SeasonKeyData::saveRemainTime(const std::string& caller)
{
    Log::sharedLog()->logInfo(3, "SeasonKeyData::saveRemainTime(%s) - %f", caller.c_str(), m_remainTime);
    // The remaining time is a double, so it is saved through exactNumberText() and read back with
    // strtod() in init().
    return updateValue(kRemainRow, exactNumberText(m_remainTime), true);
}

std::string SeasonKeyData::randomDialog(const char* section, const char* fallback)
{
    engine::Dictionary* lines = engine::Dictionary::create();
    // An unreadable or empty section falls back here, which also keeps the upper limit of the draw
    // below from becoming -1.
    if (!readJsonDict(getEndlessTable(kSeasonMode)->dataFile, section, lines) || lines->count() == 0) {
        return VZLanguage::share()->getString(fallback);
    }
    // The dictionary is walked, not indexed, so pick counts down to the chosen element: a draw of
    // 2 takes the third one.
    int pick = randomBetween(0, static_cast<int>(lines->count()) - 1);
    for (const engine::Dictionary::Element& element : *lines) {
        if (pick-- == 0) {
            // The stored text is itself a key that VZLanguage looks up, like the fallback.
            return VZLanguage::share()->getString(static_cast<engine::String*>(element.getObject())->getString());
        }
    }
    return VZLanguage::share()->getString(fallback);
}

std::string SeasonKeyData::getGirlRandomDialog()
{
    return randomDialog("seasonChestDialog", "dailyDialog_1");
}

std::string SeasonKeyData::getFullRandomDialog()
{
    return randomDialog("seasonChestFulDialog", "packFullDialog_1");
}

bool isSeasonChest(int itemId)
{
    // Both limits belong to the range, so 8000 and 8999 are season chests.
    return itemId >= kSeasonChestFirst && itemId <= kSeasonChestLast;
}

bool isCurrentSeasonEquip(int itemId, bool log)
{
    // Each season owns a block of 100 item ids: season 3 covers 10300 to 10399. The season comes
    // from the saved row, and 0, the default in getCurrentSeason(), would give 10000 to 10099.
    const int first = SeasonKeyData::sharedManager()->getCurrentSeason() * 100 + kSeasonEquipBase;
    const int last = first + 99;
    if (log) {
        Log::sharedLog()->logInfo(3, "Current season:%d,Item:[%d,%d]", SeasonKeyData::sharedManager()->getCurrentSeason(),
                                  first, last);
    }
    return itemId >= first && itemId <= last;
}
