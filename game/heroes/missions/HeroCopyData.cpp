/*
 * Keeps the rotation of hero pairs and the daily count of tries, mirrored in the settings store.
 * init() loads the usable pairs from the table, then update() compares the stored date with
 * today's and moves to the next pair on a change. The getters repair out-of-range values and write
 * the repair back at once. saveData() stores index, date and tries together, so the members must
 * be set before it is called.
 */
#include "game/heroes/missions/HeroCopyData.h"

#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/hub/UserData.h"

#include <algorithm>

namespace {

const char* const kIndexKey = "KEY_HERO_COPY_INDEX";
const char* const kTriesKey = "KEY_HERO_COPY_TIME";
const char* const kDateKey = "KEY_HERO_COPY_DATE";
// The header is followed by one editor row; fewer rows than this hold no pair.
const int kMinimumRows = 3;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// The tab shows both heroes and their star-up materials, so both need a saved and a star-up row.
bool isUsableHero(const std::string& heroId)
{
    return !heroId.empty() && DataManager::shareDataManager()->getUserData()->getRoleDataByID(heroId) &&
        DataCacheManager::shareManager()->getUpStarDataById(heroId);
}

bool isUsablePair(const std::string& entry)
{
    // "1007;1012" gives two ids; an entry with any other number of parts is refused.
    const std::vector<std::string> heroes = split(entry, ";");
    return heroes.size() == 2 && isUsableHero(heroes[0]) && isUsableHero(heroes[1]);
}

} // namespace

HeroCopyData* HeroCopyData::create()
{
    return engine::createWithInit<HeroCopyData>();
}

HeroCopyData::HeroCopyData()
{
    VZLeakUtils::share()->addClass("HeroCopyData");
}

HeroCopyData::~HeroCopyData()
{
    VZLeakUtils::share()->removeClass("HeroCopyData");
}

bool HeroCopyData::init()
{
    readEntries();
    // Returning before update() leaves the stored state untouched when there is no pair to show.
    if (m_entries.empty()) {
        return false;
    }
    update();
    return true;
}

void HeroCopyData::readEntries()
{
    StaticTable rows(" select * from hero_copy_free");
    if (!rows.isRead() || rows.getRows() < kMinimumRows) {
        Log::sharedLog()->logInfo(3, "HeroCopyData: hero_copy_free holds no pair");
        return;
    }
    rows.forEachRow(1, 2, [this](char** cells, int& cursor) {
        const std::string entry = SqlTable::text(cells, cursor + 1);
        if (isUsablePair(entry)) {
            m_entries.push_back(entry);
        } else {
            Log::sharedLog()->logInfo(3, "HeroCopyData: skipped the pair \"%s\"", entry.c_str());
        }
    });
}

bool HeroCopyData::update()
{
    const std::string now = getNowTime();
    const std::string stored = settings()->getStringForKey(kDateKey);
    const int count = static_cast<int>(m_entries.size());
    m_index = settings()->getIntegerForKey(kIndexKey);
    // With no entries every index is out of range, so the remainder by count further down is never
    // taken with zero.
    if (m_index < 0 || m_index >= count) {
        m_index = 0;
        resetData(now);
        return true;
    }
    m_tries = settings()->getIntegerForKey(kTriesKey);
    // A stored count above the daily limit is refilled to 5 and stamped with today's date, while
    // the index stays as it is.
    if (m_tries > kDailyTries) {
        resetData(now);
        return true;
    }
    if (now == stored) {
        return false;
    }
    m_tries = kDailyTries;
    // An empty date means nothing was saved yet, so the current pair stays. Otherwise the index
    // moves one place however many days have passed, and wraps: with 3 pairs, 2 becomes 0.
    if (!stored.empty()) {
        m_index = (m_index + 1) % count;
    }
    saveData(now);
    return true;
}

std::string HeroCopyData::getHeroCopy()
{
    if (m_index < 0 || m_index >= static_cast<int>(m_entries.size())) {
        m_index = 0;
        settings()->setIntegerForKey(kIndexKey, m_index);
        settings()->flush();
    }
    return m_entries.empty() ? std::string() : m_entries[static_cast<size_t>(m_index)];
}

int HeroCopyData::getMissionTime()
{
    // Brings the count into 0 to 5 and saves only when that changed it.
    const int clamped = std::max(0, std::min(m_tries, kDailyTries));
    if (clamped != m_tries) {
        m_tries = clamped;
        settings()->setIntegerForKey(kTriesKey, m_tries);
        settings()->flush();
    }
    return m_tries;
}

void HeroCopyData::subMissionTime()
{
    // Starts from the clamped count and stops at 0, so it can be called with no tries left.
    m_tries = std::max(0, getMissionTime() - 1);
    settings()->setIntegerForKey(kTriesKey, m_tries);
    settings()->flush();
}

int HeroCopyData::getRemainTime() const
{
    const tm local = getSystemTime(true);
    // At 06:30:15 this is 86400 - 21600 - 1800 - 15 = 62985; at midnight it is the full 86400.
    return 86400 - local.tm_hour * 3600 - local.tm_min * 60 - local.tm_sec;
}

std::string HeroCopyData::getNowTime() const
{
    return dateToString(getSystemTime(true), true, TimeFormatYearFirst, TimeSepDash);
}

void HeroCopyData::resetData(const std::string& date)
{
    m_tries = kDailyTries;
    saveData(date);
}

void HeroCopyData::saveData(const std::string& date)
{
    engine::UserDefault* store = settings();
    store->setIntegerForKey(kIndexKey, m_index);
    store->setStringForKey(kDateKey, date);
    store->setIntegerForKey(kTriesKey, m_tries);
    store->flush();
}
