/*
 * Runs the arena from its entry check through matching, battle and result, and looks after the
 * rank lists, the shop entry and the daily turns. Requests leave through send. onMatchingBattle
 * turns a found match into a mission, and arenaBattleResult grants the coins and reports the
 * outcome. m_MatchingState links these steps: it chooses the battle request, the mission and
 * whether a result is sent, so it must be set before a battle is requested. Coins and turns live
 * in the player's save, the day stamp both there and in UserDefault.
 */
#include "game/modes/arena/ArenaManager.h"

#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

const int kArenaMissionType = 7;
const int kArenaCoin = 6;
const int kUnlockProgress = 4025;
const int kDailyTurns = 10;
const int kHubUi = 311;
const int kMatchingUi = 312;
const int kResultUi = 313;
const int kRankUi = 314;
const int kShopUi = 315;

// ArenaAddTurn uses the two turn keys as literal texts, so a change here must be made there too or
// the counters split.
const char* const kTurnsKey = "ArenaBattleTurn";
const char* const kBuyTurnsKey = "ArenaBattleTurnBuyTurn";
const char* const kDayStampKey = "ArenaBattleTurn_OldTime";
const char* const kNowOpenTimeKey = "arena_nowOpenTime";
const char* const kSurplusOpenTimeKey = "arena_surplusOpenTime";

std::string lang(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

void remind(const std::string& text)
{
    Toast::sharedToast()->showSystemRemind(text);
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

long long serverNow()
{
    return DataManager::shareDataManager()->getServerSeconds();
}

// Compares calendar days in the device's time zone, not a span of 24 hours: 23:59 and 00:01 two
// minutes later are different days.
bool sameLocalDay(long long a, long long b)
{
    const std::time_t ta = static_cast<std::time_t>(a);
    const std::time_t tb = static_cast<std::time_t>(b);
    std::tm da{};
    std::tm db{};
    localtime_r(&ta, &da);
    localtime_r(&tb, &db);
    return da.tm_year == db.tm_year && da.tm_mon == db.tm_mon && da.tm_mday == db.tm_mday;
}

// The save keeps whole seconds; a stamp of an older save, the text of a float, still reads.
long long savedDayStamp()
{
    return static_cast<long long>(std::strtod(save()->getStringForKey(kDayStampKey, "0").c_str(), nullptr));
}

// Fills a format of the package's language table with texts in order, one per "%d" or "%s",
// so that a format that names other conversions never reads past its arguments.
std::string fillFormat(const std::string& format, const std::vector<std::string>& arguments)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const bool conversion = format[i] == '%' && i + 1 < format.size() &&
                                (format[i + 1] == 'd' || format[i + 1] == 's');
        // The arguments are used by position, whatever the conversion letter: "%s: %d" with {"A",
        // "5"} gives "A: 5". A placeholder beyond the arguments becomes empty, surplus arguments
        // are ignored, and other text such as "%f" is copied unchanged.
        if (conversion) {
            out += next < arguments.size() ? arguments[next++] : "";
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

// Created on the first call and not deleted here, so pointers to it stay valid while screens come
// and go.
ArenaManager* ArenaManager::getInstance()
{
    static ArenaManager* manager = new ArenaManager();
    return manager;
}

// The new dictionary starts with one reference, which the destructor releases. The rank pointers
// start as null because assignRetained later replaces, and so releases, what they hold.
ArenaManager::ArenaManager()
    : m_MatchingState(0), m_OpenArenaType(-1), m_ArenaRankData(nullptr), m_MeRankData(nullptr),
      m_MeLastRankData(nullptr), m_MeChooseBattleHeroIdx(1), m_arenaInfo(new engine::Dictionary()),
      m_appId(InterfaceManager::getCurGameAppId())
{
    VZLeakUtils::share()->addClass("ArenaManager");
}

ArenaManager::~ArenaManager()
{
    m_arenaInfo->release();
    engine::assignRetained(m_ArenaRankData, static_cast<engine::Array*>(nullptr));
    engine::assignRetained(m_MeRankData, static_cast<ArenaRankData*>(nullptr));
    engine::assignRetained(m_MeLastRankData, static_cast<ArenaRankData*>(nullptr));
    VZLeakUtils::share()->removeClass("ArenaManager");
}

bool ArenaManager::startArenaMain()
{
    // The progress must be past the limit: 4025 is still locked, 4026 is let in. Text without a
    // number reads as 0 and stays locked.
    if (std::atoi(save()->getMissionByType(1).c_str()) <= kUnlockProgress) {
        Toast::showToast(lang("通关第五章解锁").c_str());
        return false;
    }
    // An empty value counts as closed, so a missing setting keeps the arena shut.
    const std::string open = InterfaceManager::getOnlineConfig("Arena_IsOpen", "", true);
    if (open.empty() || open == "false" || open == "FALSE") {
        remind(lang("竞技场未开启"));
        return false;
    }
    // Forgets what an earlier visit learned before asking again, so old qualification or phase
    // data cannot pass for the new answer.
    m_worldQualified = false;
    m_OpenArenaType = -1;
    // The stored id doubles as the waiting flag: isArenaMain is true as long as it is not empty.
    m_pendingMainRequest = send("pvpinfo.json", {{"unid", InterfaceManager::getUnid()}});
    return true;
}

bool ArenaManager::stopArenaMain()
{
    // Read before the clearing, which would otherwise make the return value always false.
    const bool pending = isArenaMain();
    m_pendingMainRequest.clear();
    return pending;
}

bool ArenaManager::isArenaMain() const
{
    return !m_pendingMainRequest.empty();
}

// The choice whether to show the screen travels with the request as "1" or "0", so overlapping
// requests each keep their own.
void ArenaManager::startArenaMatching(bool showScreen)
{
    send("findpvpobject.json", {{"unid", InterfaceManager::getUnid()}}, showScreen ? "1" : "0");
}

// One match gets at most three requests: the first attempt resets the counter, two calls with
// false raise it to 1 and 2 and try again, and the next one makes it 3 and gives up. A new match
// must therefore begin with true.
void ArenaManager::startArenaBattle(bool firstAttempt)
{
    if (firstAttempt) {
        m_rematchCount = 0;
    } else if (++m_rematchCount > 2) {
        remind("Match error, please try again later.");
        if (UIManager::shareManager()->hasUIObject(kMatchingUi)) {
            engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_MATCHING_ENEMY_STATE",
                                                                       engine::String::create("匹配出错"));
        }
        return;
    } else {
        remind("Match error, rematching!");
    }
    // Drops the previous opponent and token, so that a later result cannot be reported against the
    // wrong battle.
    m_targetUnid.clear();
    m_battleToken.clear();
    const char* path = m_MatchingState == 2 ? "loadpvpbasebyrandom.json" : "loadpvpbyrandom.json";
    send(path, {{"unid", InterfaceManager::getUnid()}}, "", 5.0f);
}

void ArenaManager::onMatchingBattle()
{
    UIManager::shareManager()->removeUIByID(kMatchingUi);
    UIManager::shareManager()->removeUIByID(kHubUi);
    DataManager* data = DataManager::shareDataManager();
    data->setCurrentMissionType(kArenaMissionType);
    data->setISTestHero(false);
    // World matches play mission 7001, the promotion and free ones 7000.
    const std::string missionId = m_MatchingState == 3 ? "7001" : "7000";
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    data->setCurrentMission(missionId, -1);
    data->setCurrentMissionData(mission);
    // The status changes last, when the mission type, id and data are all in place for the scene
    // that starts.
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
}

// Result 1 brings 5 coins and a score of 3, result 2 brings 2 coins and -1, result 3 brings 3
// coins and 1. Nothing is granted or sent unless the result screen opens.
void ArenaManager::arenaBattleResult(int result)
{
    Log::sharedLog()->logInfo(3, "ArenaManager::arenaBattleResult(%d)", result);
    if (!UIManager::shareManager()->showUIById(kResultUi, nullptr)) {
        return;
    }
    // Arms the countdown for this battle; it must come before the branches below that end it at
    // once.
    m_resultEnded = false;
    std::string success = "true";
    if (result == 1) {
        grantResultCoins(5, 3);
    } else if (result == 2) {
        grantResultCoins(2, -1);
        success = "false";
    } else if (result == 3) {
        grantResultCoins(3, 1);
        // This result sends no request, so the countdown ends here without waiting for an answer.
        // Free matches do the same further down.
        endResultCountdown();
        return;
    } else {
        grantResultCoins(0, 0);
    }
    if (m_MatchingState == 2) {
        endResultCountdown();
        return;
    }
    const std::string unid = InterfaceManager::getUnid();
    send("dopvpresult.json",
         {{"unid", unid}, {"token", m_battleToken}, {"target", m_targetUnid}, {"me", unid}, {"success", success}});
}

void ArenaManager::grantResultCoins(int coins, int score)
{
    if (coins > 0) {
        save()->addVirNumber(kArenaCoin, coins, true);
    }
    // Stored even when both are 0, so the values of the previous battle do not remain.
    m_resultCoins = coins;
    m_resultScore = score;
}

bool ArenaManager::endResultCountdown()
{
    if (m_resultEnded) {
        return false;
    }
    // Set before the notification goes out: a listener that calls this method again gets false and
    // no second notification is posted.
    m_resultEnded = true;
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_RESULT_END");
    return true;
}

void ArenaManager::getArenaRankData(int type)
{
    static const char* const paths[] = {"pvpcountryrangelist.json", "pvpupgraderangelist.json",
                                        "pvpcountrylboard.json"};
    // The range check protects the index below, where types 1 to 3 map to paths 0 to 2.
    if (type < 1 || type > 3) {
        Log::sharedLog()->logInfo(3, "ArenaManager::getArenaRankData(%d) 参数错误", type);
        return;
    }
    // One rank request runs at a time. Another call meanwhile is dropped, not queued, even if it
    // asks for a different type, so m_rankType keeps matching the request under way.
    if (m_rankRequestBusy) {
        return;
    }
    m_rankRequestBusy = true;
    m_rankType = type;
    send(paths[type - 1], {{"unid", InterfaceManager::getUnid()}}, std::to_string(type));
}

void ArenaManager::startArenaRank()
{
    UIManager::shareManager()->showUIById(kRankUi, nullptr);
}

void ArenaManager::startArenaShop()
{
    // A configuration is fetched once and then kept; an empty one is asked for again at the next
    // press. The shop does not open without it.
    if (m_shopConfig.empty()) {
        m_shopConfig = InterfaceManager::getOnlineConfig("Arena_ShopConfig", "", false);
    }
    if (m_shopConfig.empty()) {
        remind(lang("获取数据失败"));
        return;
    }
    UIManager::shareManager()->showUIById(kShopUi, nullptr);
}

// Reads slot and hero in pairs. From "1;205;2;0;4;301" it keeps slot 1 with hero 205, if the
// player data knows that id: hero "0" marks an empty slot, and slot 4 is out of range.
std::vector<std::pair<int, std::string>> ArenaManager::keptLineUp(const std::string& heros) const
{
    std::vector<std::pair<int, std::string>> kept;
    const std::vector<std::string> pieces = split(heros, ";");
    // Testing i + 1 drops a last slot without a hero and is also right for an empty list, where
    // size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const int slot = std::atoi(pieces[i].c_str());
        const std::string& heroId = pieces[i + 1];
        if (slot < 1 || slot > 3 || heroId.empty() || heroId == "0" ||
            !DataManager::shareDataManager()->getPlayerDataByID(heroId)) {
            continue;
        }
        kept.emplace_back(slot, heroId);
    }
    return kept;
}

void ArenaManager::updataMeBattleData()
{
    // The team is emptied first, so a hero taken out of the line-up does not linger in a slot or
    // in the fight number.
    m_meTeam.fightNum = 0;
    m_meTeam.resetSlots();
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(kArenaMissionType);
    const std::string heros = lineUp->getHeros();
    // "0" is what a save without an arena row reads as.
    if (heros.empty() || heros == "0") {
        return;
    }
    for (const auto& pair : keptLineUp(heros)) {
        // The slot and the player data are used unchecked because keptLineUp lets through only
        // slots 1 to 3 and heroes the player data knows.
        ArenaTeamSlot* slot = m_meTeam.slot(pair.first);
        slot->heroId = pair.second;
        slot->order = pair.first;
        m_meTeam.fightNum += DataManager::shareDataManager()->getPlayerDataByID(pair.second)->getCombat();
    }
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_MATCING_UPDATA_MESTATE");
}

bool ArenaManager::isHaveMeHero() const
{
    return m_meTeam.hasHero();
}

std::string ArenaManager::getMeBattleHeroIdByOrder(int order) const
{
    return m_meTeam.heroIdByOrder(order);
}

std::string ArenaManager::getEnemyBattleHeroIdByOrder(int order) const
{
    return m_enemyTeam.heroIdByOrder(order);
}

// Alternates between the teams slot by slot and leaves out empty slots: own heroes A and B against
// a single X in the first slot give A, X, B.
std::vector<std::string> ArenaManager::getAllBattleHeroId() const
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < 3; ++i) {
        for (const ArenaTeam* team : {&m_meTeam, &m_enemyTeam}) {
            if (!team->slots[i].heroId.empty()) {
                ids.push_back(team->slots[i].heroId);
            }
        }
    }
    return ids;
}

int ArenaManager::getEnemeyBattleAttrValueByType(const std::string& heroId, int type) const
{
    // Factors in tenths, in the same order as the values below: atk, df, hp, crit. A df of 30
    // gives 20 x 30 / 10 = 60 and an hp of 100 gives 500. The two arrays must keep the same order.
    static const int factors[] = {10, 20, 50, 10};
    if (type < 0 || type > 3) {
        return 0;
    }
    for (const ArenaTeamSlot& slot : m_enemyTeam.slots) {
        if (slot.heroId == heroId) {
            const int values[] = {slot.atk, slot.df, slot.hp, slot.crit};
            return static_cast<int>(static_cast<float>(factors[type] * values[type]) / 10.0f);
        }
    }
    return 0;
}

// Starts a new day if the given time lies on another calendar day than the server's time, be it
// earlier or later. Returns true only when it did so.
bool ArenaManager::resetArenaTrunInfo(long long lastResetTime)
{
    const long long now = serverNow();
    if (sameLocalDay(now, lastResetTime)) {
        return false;
    }
    setDayStamp(now);
    // Fills up to the daily turns without taking any away: 3 become 10, while 14 stay 14.
    if (save()->getIntForKey(kTurnsKey, 0) <= kDailyTurns - 1) {
        save()->setIntForKey(kTurnsKey, kDailyTurns);
    }
    // With no turns bought today, the price in ArenaAddTurn starts again from its base.
    save()->setIntForKey(kBuyTurnsKey, 0);
    return true;
}

// Both stores get the same second, so the next comparison in chooseDayStamp finds them equal. A
// double holds such whole seconds exactly.
void ArenaManager::setDayStamp(long long seconds)
{
    save()->setStringForKey(kDayStampKey, std::to_string(seconds));
    engine::UserDefault::getInstance()->setDoubleForKey(kDayStampKey, static_cast<double>(seconds));
}

void ArenaManager::chooseDayStamp()
{
    const long long saved = savedDayStamp();
    const long long stored =
        static_cast<long long>(engine::UserDefault::getInstance()->getDoubleForKey(kDayStampKey, 0));
    // Equal stamps are used as they are; two zeros mean a first start, whose day differs from
    // today, so the turns are filled. If just one is missing, today is stamped without a refill.
    // If they differ, the later one counts, so that an old stamp in one store cannot bring a
    // second refill on the same day.
    if (saved == stored) {
        resetArenaTrunInfo(saved);
    } else if (stored == 0 || saved == 0) {
        setDayStamp(serverNow());
    } else {
        resetArenaTrunInfo(std::max(saved, stored));
    }
}

std::string ArenaManager::getOpenSurplusTime() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The open time plus the seconds left at that moment is the end; subtracting the server's time
    // gives what remains. With 100000 seconds this is 1 day, then 13600 seconds or 3 hours.
    long long remaining = static_cast<long long>(store->getDoubleForKey(kSurplusOpenTimeKey, 0)) +
                          static_cast<long long>(store->getDoubleForKey(kNowOpenTimeKey, 0)) - serverNow();
    long long days = 0;
    if (remaining > 86400) {
        days = remaining / 86400;
        remaining %= 86400;
    }
    const long long hours = remaining > 3600 ? remaining / 3600 : 0;
    // Covers a phase that is already over, where the remainder is negative, as well as one in its
    // last hour.
    if (days <= 0 && hours <= 0) {
        return "";
    }
    std::string text = lang("距离结束") + ":";
    if (days > 0) {
        text += " " + std::to_string(days) + " " + lang("天");
    }
    if (hours > 0) {
        text += " " + std::to_string(hours) + " " + lang("小时");
    }
    return text;
}

std::string ArenaManager::getArenaDate(const std::string& label, bool last) const
{
    const int period = last ? m_weekIdxLast : m_weekIdxNow;
    // Splits the number at its last two digits: 1234 gives "12" and "34", 1205 gives "12" and "5"
    // without a leading zero.
    const std::string a = std::to_string(period / 100);
    const std::string b = std::to_string(period % 100);
    const std::string format = lang("竞技场排行日期说明");
    // fillFormat goes by position alone, so the order of the arguments must suit the translation:
    // Chinese puts the label last, the other languages put it first and swap the two numbers.
    if (engine::DeviceLanguage::current() == engine::kLanguageChinese) {
        return fillFormat(format, {a, b, label});
    }
    return fillFormat(format, {label, b, a});
}
