/*
 * Parses the season schedule and finds the season that holds a given time. init() fills the list,
 * and getSeasonNow() walks it and copies the match into the static m_itemNow. That copy is shared
 * by all SeasonData objects, so getItemNow() works without the schedule at hand.
 */
#include "game/modes/towers/records/SeasonData.h"

#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/ui/text/Toast.h"

#include <cstdlib>

// Keeps its default id of -1 until getSeasonNow() finds a season for the first time.
SeasonDataItem SeasonData::m_itemNow;

SeasonData::SeasonData()
{
    VZLeakUtils::share()->addClass("SeasonData");
}

SeasonData::~SeasonData()
{
    VZLeakUtils::share()->removeClass("SeasonData");
}

bool SeasonData::init(const std::string& schedule)
{
    m_items.clear();
    for (const std::string& entry : split(schedule, ";")) {
        // Lets the schedule end in ";" without being rejected for a wrong number of parts.
        if (entry.empty()) {
            continue;
        }
        const std::vector<std::string> parts = split(entry, ",");
        if (parts.size() != 3) {
            return false;
        }
        SeasonDataItem item;
        item.id = std::atoi(parts[0].c_str());
        item.start = parts[1];
        item.end = parts[2];
        // The texts are kept beside the seconds: isBetween() compares the seconds, while
        // getStartDate() cuts its result from the text.
        item.startTime = timeFromString(item.start, TimeFormatYearFirst, TimeSepDash);
        item.endTime = timeFromString(item.end, TimeFormatYearFirst, TimeSepDash);
        m_items.push_back(item);
    }
    return !m_items.empty();
}

bool SeasonData::getSeasonNow(long long now, SeasonDataItem& current, SeasonDataItem& next)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        // The first match in list order wins, so of two overlapping seasons the one listed earlier
        // is taken.
        if (!m_items[i].isBetween(now)) {
            continue;
        }
        current = m_items[i];
        m_itemNow = m_items[i];
        // For the last season in the list, next keeps whatever the caller put in it.
        if (i + 1 < m_items.size()) {
            next = m_items[i + 1];
        }
        return true;
    }
    // m_itemNow is not cleared here, so getItemNow() goes on returning the season found before.
    return false;
}

SeasonDataItem SeasonData::getItemNow()
{
    return m_itemNow;
}

std::string SeasonData::getSeasonOnlineData()
{
    return InterfaceManager::getOnlineConfig("season_now", "", false);
}

std::string SeasonData::getSeasonAwardData()
{
    return InterfaceManager::getOnlineConfig("season_award", "", false);
}

void SeasonData::showSeasonOnlineError()
{
    Toast::showToast(VZLanguage::share()->getString("获取赛季数据失败，请稍后再次尝试。").c_str());
}

int SeasonData::getPackageSeason()
{
    static const int season = std::atoi(getEndlessTable(kSeasonMode)->readData("season", "ID", "1").c_str());
    return season;
}
