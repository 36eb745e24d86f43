/*
 * Decides from the server time whether last week's ranking reward is still unclaimed, keeps the
 * countdown to the end of the week and stores the friends list the host delivers. init() reads the
 * week day and the last claim time. updateTime() then records the time and compares the end of the
 * last completed week with that claim. receiveRankingWeek() saves the time recorded by
 * updateTime(), so updateTime() has to run before a claim.
 */
#include "game/modes/towers/records/RankingWeekData.h"

#include "engine/base/String.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/TowerBoardAnswer.h"

#include <cstdlib>
#include <ctime>

namespace {

const int kDefaultWeekDay = 4;
const long long kDay = 86400;
const long long kWeek = 7 * kDay;
// This value and the two below go into the request and are compared again in
// getRankingDataCallBack(), so request and check must use the same ones.
const int kFriendsList = 3;
const int kWeeklyPeriod = 2;
const int kPreviousPeriod = 1;
const char* const kClaimColumn = "ranking_week_time";

// False when the C library cannot convert the time; the callers then stop instead of using an
// empty date.
bool localTime(long long t, tm& out)
{
    const time_t seconds = static_cast<time_t>(t);
    return localtime_r(&seconds, &out) != nullptr;
}

void logTime(const char* label, long long t)
{
    tm local{};
    if (localTime(t, local)) {
        Log::sharedLog()->logInfo(3, "%s: %d-%d-%d %02d:%02d:%02d", label, local.tm_year + 1900, local.tm_mon + 1,
                                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    }
}

// The remote week day; a text that is not one digit from 0 to 6 keeps the default.
int readWeekDay()
{
    const std::string text = InterfaceManager::getOnlineConfig("EndTowerFacebookDay", "4", true);
    if (text.empty()) {
        return kDefaultWeekDay;
    }
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '6') {
        return text[0] - '0';
    }
    Log::sharedLog()->logInfo(3, "RankingWeekData::init() - EndTowerFacebookDay(%s) is not a week day, %d taken.",
                              text.c_str(), kDefaultWeekDay);
    return kDefaultWeekDay;
}

std::string textOf(engine::Dictionary* answer, const char* key)
{
    return answer->valueForKey(key)->getString();
}

} // namespace

RankingWeekData* RankingWeekData::sharedManager()
{
    // Created on the first call, with init() finished before the pointer is handed out.
    static RankingWeekData* instance = [] {
        auto* created = new RankingWeekData();
        created->init();
        return created;
    }();
    return instance;
}

RankingWeekData::RankingWeekData()
{
    VZLeakUtils::share()->addClass("RankingWeekData");
}

RankingWeekData::~RankingWeekData()
{
    // Both objects stay null until an answer has been accepted, hence the checks before release().
    if (m_myRank) {
        m_myRank->release();
    }
    if (m_otherRankings) {
        m_otherRankings->release();
    }
    VZLeakUtils::share()->removeClass("RankingWeekData");
}

bool RankingWeekData::init()
{
    m_rankWeekDay = readWeekDay();
    m_userData = DataManager::shareDataManager()->getUserData();
    // An empty or non-numeric text gives 0, which lies before the end of any present-day week, so
    // a player without a recorded claim has a reward due.
    m_lastRankTime = std::atoll(m_userData->getSqlResult(kClaimColumn).c_str());
    return true;
}

bool RankingWeekData::getRankingWeek(long long t, int weekDay, long long& boundary)
{
    tm local{};
    if (!localTime(t, local)) {
        return false;
    }
    const int w = local.tm_wday;
    // Days since the week began, which is the day after weekDay. With weekDay 4, Friday (5) gives
    // 0, Saturday 1, Sunday (0) 2 and Thursday (4) 6.
    const int days = w <= weekDay ? w - weekDay + 6 : w - weekDay - 1;
    // Taking off the whole days and the time of day leads back to 00:00:00 of the week's first
    // day.
    boundary = t - (days * kDay + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec);
    return true;
}

bool RankingWeekData::getRankingNow(long long now, long long& start, long long& end) const
{
    long long boundary = 0;
    if (!getRankingWeek(now, m_rankWeekDay, boundary)) {
        return false;
    }
    // boundary is the first second of the running week, so the completed week ends one second
    // before it and starts seven days before it. Both limits belong to the week.
    end = boundary - 1;
    start = boundary - kWeek;
    logTime("Last rank start", start);
    logTime("Last rank end", end);
    return true;
}

bool RankingWeekData::updateWeekTime(long long t, int weekDay)
{
    tm local{};
    if (!localTime(t, local)) {
        return false;
    }
    const int w = local.tm_wday;
    // Whole days until the week day comes round. With weekDay 4, Monday (1) gives 3, and Friday
    // (5) gives 4 - 5 + 7 = 6.
    m_day = w == weekDay ? 0 : weekDay - w + (weekDay < w ? 7 : 0);
    // Hours and minutes are filled in on the last day alone; on other days the countdown consists
    // of days and these stay 0.
    m_hour = 0;
    m_min = 0;
    if (m_day == 0) {
        // Minutes left in the last day, the hour borrowed properly: 22:00 leaves 2 hours 0 minutes.
        const int minutesLeft = (23 - local.tm_hour) * 60 + (60 - local.tm_min);
        // At 00:00 of the last day this gives 24 hours 0 minutes, and at 23:59 still 1 minute, so
        // the countdown does not reach zero before the week is over.
        m_hour = minutesLeft / 60;
        m_min = minutesLeft % 60;
    }
    return true;
}

void RankingWeekData::updateTime(long long serverNow)
{
    Log::sharedLog()->logInfo(3, "RankingWeekData rank day: %d", m_rankWeekDay);
    // Cleared first, so that either early return below leaves no reward due.
    m_hasReward = false;
    if (!updateWeekTime(serverNow, m_rankWeekDay)) {
        Log::sharedLog()->logInfo(3, "RankingWeekData::updateTime(%lld) - updateWeekTime(%lld,%d) return false.",
                                  serverNow, serverNow, m_rankWeekDay);
        return;
    }
    // receiveRankingWeek() stores this value as the claim time.
    m_lastNowTime = serverNow;
    long long start = 0;
    long long end = 0;
    if (!getRankingNow(serverNow, start, end)) {
        Log::sharedLog()->logInfo(3, "RankingWeekData::updateTime(%lld) - getRankingNow() return false.", serverNow);
        return;
    }
    // 0 stands for no recorded claim, so there is no date to log.
    if (m_lastRankTime != 0) {
        logTime("Last rank time", m_lastRankTime);
    }
    // Due when the last claim is not later than the end of the completed week. With weekDay 4, a
    // claim made on Wednesday lies before Thursday 23:59:59, so from Friday 00:00 a new reward is
    // due; a claim made on that Friday lies after it and blocks the reward until the next Friday.
    m_hasReward = end >= m_lastRankTime;
    Log::sharedLog()->logInfo(3, "RankingWeekData::updateTime(%lld) - m_bHasReward:%s", serverNow,
                              m_hasReward ? "true" : "false");
}

void RankingWeekData::getRankingData()
{
    const std::string board = getEndlessTable(kEndlessMode)->getEndlessScoreBid(-1)->getString();
    InterfaceManager::getRankingData(board, kFriendsList, kWeeklyPeriod, kPreviousPeriod);
    Log::sharedLog()->logInfo(3, "InterfaceManager::getRankingData(%s,%d,%d,%d)", board.c_str(), kFriendsList,
                              kWeeklyPeriod, kPreviousPeriod);
}

bool RankingWeekData::getRankingDataCallBack(engine::Dictionary* answer)
{
    const bool wanted = answer && answerNumber(answer, "lboard_type") == kWeeklyPeriod &&
        answerNumber(answer, "classd") == kFriendsList && answerNumber(answer, "time_index") == kPreviousPeriod;
    // The texts are read only from a matching answer, which also keeps a null answer from being
    // dereferenced.
    const std::string own = wanted ? textOf(answer, "result1") : std::string();
    const std::string rows = wanted ? textOf(answer, "result2") : std::string();
    // Both texts are checked before either is stored, so a rejected answer leaves the earlier rank
    // and list in place.
    if (!wanted || !JsonCodec::parsesAs(own, true) || !JsonCodec::parsesAs(rows, false)) {
        Log::sharedLog()->logInfo(3, "RankingWeekData::getRankingDataCallBack() - false.");
        return false;
    }
    setMyRank(JsonCodec::JSONObjectWithString(own));
    setOtherRankings(JsonCodec::JSONArrayWithString(rows.c_str()));
    Log::sharedLog()->logInfo(3, "RankingWeekData::getRankingDataCallBack() - true.");
    return true;
}

bool RankingWeekData::getMyRank(int& rank) const
{
    if (!m_myRank) {
        return false;
    }
    // An own row without "NumId" counts as having no rank, and the caller's variable keeps its
    // value.
    if (!m_myRank->objectForKey("NumId")) {
        return false;
    }
    rank = m_myRank->valueForKey("NumId")->intValue();
    return true;
}

bool RankingWeekData::getRankings(int& count) const
{
    if (!m_otherRankings) {
        return false;
    }
    // An empty list is still an answer: the result is true with a count of 0.
    count = static_cast<int>(m_otherRankings->count());
    return true;
}

bool RankingWeekData::receiveRankingWeek()
{
    // Without a user database the save is skipped and the claim is held in memory alone.
    if (m_userData->getUserInfoDB() && !m_userData->updateData(kClaimColumn, std::to_string(m_lastNowTime), "TEXT")) {
        Log::sharedLog()->logInfo(3, "RankingWeekData::updateData() - %lld was not saved", m_lastNowTime);
        return false;
    }
    // Memory changes only after the save has succeeded. Setting m_lastRankTime as well makes the
    // next updateTime() in the same week find no reward.
    m_hasReward = false;
    m_lastRankTime = m_lastNowTime;
    Log::sharedLog()->logInfo(3, "RankingWeekData::updateData() - %lld", m_lastRankTime);
    return true;
}
