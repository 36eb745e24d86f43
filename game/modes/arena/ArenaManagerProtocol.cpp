// The arena's requests to the account server and the handling of their replies.
#include "game/modes/arena/ArenaManager.h"

#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "game/common/HTTPManager.h"
#include "game/common/Log.h"
#include "game/common/UrlCoding.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/host/InterfaceManager.h"
#include "game/host/ServerSettings.h"
#include "game/modes/arena/ArenaRewardCheck.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace {

// Selects which saved line-up battleInfoText loads for the upload.
const int kArenaMissionType = 7;
const int kHubUi = 311;
const int kMatchingUi = 312;
const int kResultUi = 313;
// Bounds the server's score change in both directions, so the result screen shows a value from
// -100 to 100.
const int kMaxScoreChange = 100;
// Save-data flag set once the server has accepted an upload; firstCollectData without force stops
// on it.
const char* const kCollectedKey = "Arena_IsCollect";

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string lang(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The payload travels as an engine string object, so listeners receive text even for numbers such
// as the rank type.
void post(const std::string& name, const std::string& payload)
{
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::create(payload));
}

void postEnemyState(const std::string& state)
{
    post("EVENT_ARENA_MATCHING_ENEMY_STATE", state);
}

// Clamps while the value is still 64 bits wide and narrows afterwards, so 5000000000 with an upper
// bound of 1000000 gives 1000000 instead of a wrapped int. low must not exceed high.
int clampValue(long long value, int low, int high)
{
    return static_cast<int>(std::min<long long>(high, std::max<long long>(low, value)));
}

std::string touristWhenEmpty(const std::string& name)
{
    return name.empty() ? lang("Tourist 12138") : name;
}

// A country code names a flag image: only a plain file name is taken.
std::string flagIcon(const std::string& code)
{
    const bool plain = !code.empty() && code.find_first_of("/\\") == std::string::npos &&
                       code.find("..") == std::string::npos;
    // An empty code is refused too and ends as "US.png", while "FR" gives "FR.png". Separators and
    // ".." are refused because the code comes from a reply and becomes part of a file name.
    if (!plain) {
        Log::sharedLog()->logInfo(3, "ArenaManager: country code refused as a flag name");
    }
    return (plain ? code : "US") + ".png";
}

// Turns one entry of a reply's list into a display row. A country entry has its score under
// "score" and is named by its code; a player entry uses "range_score" and also has a battle power.
// A missing rank reads as -10.
ArenaRankData* rankRow(const rapidjson::Value& row, bool country)
{
    ArenaRankData* data = ArenaRankData::create();
    data->setRank(ArenaReply::clampedInt(row, "rank", -10));
    if (country) {
        const std::string code = ArenaReply::text(row, "countryCode", "US");
        data->setName(code);
        data->setIcon(flagIcon(code));
        data->setScore(ArenaReply::clampedInt(row, "score", 0));
        return data;
    }
    data->setName(ArenaReply::text(row, "name"));
    data->setIcon(flagIcon(ArenaReply::text(row, "location", "US")));
    data->setFightNum(ArenaReply::clampedInt(row, "fight_num", 0));
    data->setScore(ArenaReply::clampedInt(row, "range_score", 0));
    return data;
}

// The player's own row; on the country board it is named after his country.
void fillMeRow(ArenaRankData* data, const rapidjson::Value& me, bool country)
{
    const std::string location = ArenaReply::text(me, "location", "US");
    data->setRank(ArenaReply::clampedInt(me, "rank", -10));
    data->setFightNum(ArenaReply::clampedInt(me, "fight_num", 0));
    data->setScore(ArenaReply::clampedInt(me, "range_score", 0));
    data->setName(country ? location : ArenaReply::text(me, "name"));
    data->setIcon(flagIcon(location));
}

// Wording for the log line in dispatch. There is no default case, so an outcome added to the enum
// without a case here would be logged as "success".
const char* outcomeName(ArenaReply::Outcome outcome)
{
    switch (outcome) {
    case ArenaReply::Outcome::kBadStatus:
        return "an HTTP error";
    case ArenaReply::Outcome::kEmpty:
        return "an empty body";
    case ArenaReply::Outcome::kNotJson:
        return "a body that is no JSON object";
    case ArenaReply::Outcome::kBadCode:
        return "a failure code";
    case ArenaReply::Outcome::kSuccess:
        break;
    }
    return "success";
}

} // namespace

// Builds the URL, registers the request in m_pending and starts it. The returned tag identifies
// this one request, so a caller can keep it and later tell its own reply from an older one on the
// same path.
std::string ArenaManager::send(const std::string& path, const Query& query, const std::string& marker,
                               float timeoutSeconds)
{
    std::string url = ServerSettings::accountServer() + "/AccountServer/" + path + "?appid=" + URLEncode(m_appId);
    // Values are encoded but keys are not, so keys have to be plain names that need no escaping.
    for (const auto& pair : query) {
        url += "&" + pair.first + "=" + URLEncode(pair.second);
    }
    // The serial keeps two requests for the same path apart, for example "pvpinfo.json#4" and
    // "pvpinfo.json#5"; with the path alone the second would overwrite the first entry in
    // m_pending.
    const std::string tag = path + "#" + std::to_string(++m_requestSerial);
    HTTPManager* http = new HTTPManager(0, this);
    // Zero, the default argument, leaves the client's own timeouts in place.
    if (timeoutSeconds > 0) {
        http->setTimeouts(timeoutSeconds, timeoutSeconds);
    }
    // Registered before the request starts, so that a reply finds its entry however early it
    // arrives. The entry also holds the client until onReply gives it up.
    m_pending[tag] = Pending{http, path, marker};
    // The query names the player and carries the battle token: only the path is logged.
    Log::sharedLog()->logInfo(3, "ArenaManager: request %s", path.c_str());
    http->getRequest(url, tag);
    return tag;
}

void ArenaManager::onHttpManagerRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    onReply(response);
}

// Errors take the same route as completed requests; the status code passed on to dispatch tells
// them apart. Each handler can therefore undo its waiting state in one place.
void ArenaManager::onHttpManagerRequestError(engine::HttpClient*, engine::HttpResponse* response)
{
    onReply(response);
}

void ArenaManager::onReply(engine::HttpResponse* response)
{
    const std::string tag = response->getHttpRequest()->getTag();
    auto it = m_pending.find(tag);
    // A tag that is no longer registered has already been answered, so a second callback for the
    // same request does nothing.
    if (it == m_pending.end()) {
        return;
    }
    // Copied because erasing the entry destroys the original. Erasing before dispatch also means a
    // handler may send a new request, as the rematch does, without disturbing this one.
    const Pending pending = it->second;
    m_pending.erase(it);
    // Gives up the reference from new in send. Autorelease delays the deletion, since the client
    // may still be in the middle of the callback that led here.
    pending.http->autorelease();
    const std::vector<char>* data = response->getResponseData();
    dispatch(pending, tag, static_cast<int>(response->getResponseCode()), std::string(data->begin(), data->end()));
}

// Parses the body once and picks the handler by path. Failures are logged here but still handed
// on, because the handlers have flags to clear or screens to inform.
void ArenaManager::dispatch(const Pending& pending, const std::string& tag, int status, const std::string& body)
{
    const ArenaReply reply(status, body);
    if (!reply.succeeded()) {
        Log::sharedLog()->logInfo(3, "ArenaManager: %s answered with %s (status %d)", pending.path.c_str(),
                                  outcomeName(reply.outcome()), status);
    }
    const std::string& path = pending.path;
    if (path == "pvpinfo.json") {
        arenaMainCallBack(tag, reply);
    } else if (path == "findpvpobject.json") {
        arenaMatchingDataCallBack(pending.marker, reply);
    } else if (path == "uploadpvpscore.json") {
        collectDataCallBack(reply);
    } else if (path == "dopvpresult.json") {
        arenaBattleRusultCallBack(reply);
    } else if (path == "loadpvpbyrandom.json" || path == "loadpvpbasebyrandom.json") {
        // Both opponent queries share one handler, so their replies are read in the same shape.
        arenaBattleDataCallBack(reply);
    } else {
        // Whatever path is left counts as a rank request, with the list type as digits in its
        // marker. A new endpoint needs its own branch above, or its reply would be read as a rank
        // list.
        arenaRankCallBack(std::atoi(pending.marker.c_str()), reply);
    }
}

void ArenaManager::arenaMainCallBack(const std::string& tag, const ArenaReply& reply)
{
    // Sent before the tag is checked, so listeners hear of every pvpinfo reply, including failed
    // ones and those ignored below.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_MAIN_VIEW_ONLINE_DATA");
    // stopArenaMain or a newer request makes the tags differ; without this test a late reply could
    // open the hub after the player had left.
    if (tag != m_pendingMainRequest) {
        Log::sharedLog()->logInfo(3, "ArenaManager: a pvpinfo reply no longer wanted is ignored");
        return;
    }
    // Every reply ends the wait, so that the hub takes its arena button again after an error.
    m_pendingMainRequest.clear();
    if (!reply.succeeded()) {
        reply.showFailure();
        return;
    }
    m_worldQualified = ArenaReply::boolean(reply.data(), "upgrade", false);
    setOpenTimes(reply.data());
    if (m_OpenArenaType == -1) {
        Toast::sharedToast()->showSystemRemind(lang("竞技场未开启"));
        return;
    }
    chooseDayStamp();
    // A hub that is already open stays as it is, and no second one is put on top.
    if (!UIManager::shareManager()->hasUIObject(kHubUi)) {
        UIManager::shareManager()->showUIById(kHubUi, nullptr);
    }
}

// Derives the phase from the server's own clock and stores the time left in it. With
// countryPvpStart 100, upgradePvpStart 400 and now 250, the promotion phase is open and 150 is
// stored; with now 500 and upgradePvpEnd 900, the world phase is open and 400 is stored.
void ArenaManager::setOpenTimes(const rapidjson::Value& data)
{
    const long long now = ArenaReply::integer(data, "now", 0);
    const long long countryStart = ArenaReply::integer(data, "countryPvpStart", 0);
    const long long upgradeStart = ArenaReply::integer(data, "upgradePvpStart", 0);
    const long long upgradeEnd = ArenaReply::integer(data, "upgradePvpEnd", 0);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (countryStart < now && now < upgradeStart) {
        m_OpenArenaType = 0;
        store->setDoubleForKey("arena_surplusOpenTime", static_cast<double>(upgradeStart - now));
    } else if (upgradeStart < now && now < upgradeEnd) {
        m_OpenArenaType = 1;
        store->setDoubleForKey("arena_surplusOpenTime", static_cast<double>(upgradeEnd - now));
    }
    // Marks the moment at which the stored remainder was correct, so that elapsed time can be
    // measured against it.
    store->setDoubleForKey("arena_nowOpenTime", DataManager::shareDataManager()->getServerTime());
}

// Fills the player's side of the matching screen: name, score and ranks from the reply, battle
// data from updataMeBattleData. A failed reply returns before anything is changed.
void ArenaManager::arenaMatchingDataCallBack(const std::string& marker, const ArenaReply& reply)
{
    if (!reply.succeeded()) {
        reply.showFailure();
        return;
    }
    const rapidjson::Value& data = reply.data();
    m_meTeam.name = touristWhenEmpty(ArenaReply::text(data, "name"));
    // Emptied first so that no entry from an earlier reply survives. Numbers are stored as text,
    // and a rank absent from the reply becomes "-1".
    m_arenaInfo->removeAllObjects();
    const auto info = [this](const char* key, const std::string& value) {
        m_arenaInfo->setObject(engine::String::create(value), key);
    };
    info("CountryName", ArenaReply::text(data, "location"));
    info("RangeScore", std::to_string(ArenaReply::integer(data, "range_score", 0)));
    info("CountryRank", std::to_string(ArenaReply::integer(data, "country_rank", -1)));
    info("OneselfCountryRank", std::to_string(ArenaReply::integer(data, "base_rank", -1)));
    info("OneselfWorldRank", std::to_string(ArenaReply::integer(data, "upgrade_rank", -1)));
    rapidjson::Document show;
    const std::string showInfo = ArenaReply::text(data, "show_info");
    show.Parse(showInfo.c_str(), showInfo.size());
    if (show.HasParseError()) {
        Log::sharedLog()->logInfo(3, "ArenaManager: show_info of the player does not parse");
    }
    // Runs before the screen opens, so the screen finds the team already up to date.
    updataMeBattleData();
    // The marker comes from the request; with any other value the data is refreshed without
    // opening the screen.
    if (marker == "1") {
        UIManager::shareManager()->showUIById(kMatchingUi, nullptr);
    }
}

// Sends name, team and total power as one upload. The flag is not set here but in
// collectDataCallBack, so a lost or rejected upload is tried again at the next call.
void ArenaManager::firstCollectData(bool force)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    if (!force && save->getBoolForKey(kCollectedKey, false)) {
        return;
    }
    const std::string unid = InterfaceManager::getUnid();
    if (unid.empty()) {
        Log::sharedLog()->logInfo(3, "ArenaManager: no signed-in player, the team is not uploaded");
        return;
    }
    // Written through the JSON writer because a nickname may hold quotes or backslashes, which
    // would break hand-built text.
    rapidjson::StringBuffer show;
    Writer writer(show);
    writer.StartObject();
    writer.Key("arena_name");
    const std::string nick = InterfaceManager::getNickName();
    writer.String(nick.c_str(), static_cast<rapidjson::SizeType>(nick.size()));
    writer.EndObject();
    long long fightNum = 0;
    const std::string battleInfo = battleInfoText(fightNum);
    send("uploadpvpscore.json", {{"unid", unid},
                                 {"show_info", show.GetString()},
                                 {"battle_info", battleInfo},
                                 {"fight_num", std::to_string(fightNum)}});
}

// Produces the same layout that fillEnemySlots reads on the opponent's side: an object with a
// "battleData" array of slots. Renaming a key here means renaming it there.
std::string ArenaManager::battleInfoText(long long& fightNum) const
{
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(kArenaMissionType);
    std::string heros = lineUp->getHeros();
    // An unset line-up falls back to hero 1004 in slot 1. The fallback still passes through
    // keptLineUp, so the array stays empty if the player does not own that hero.
    if (heros.empty() || heros == "0") {
        heros = "1;1004";
    }
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("battleData");
    writer.StartArray();
    // Reset here, so the caller's starting value does not count towards the total.
    fightNum = 0;
    for (const auto& pair : keptLineUp(heros)) {
        PlayerData* player = DataManager::shareDataManager()->getPlayerDataByID(pair.second);
        VZRoleAttribute* attributes = player->getRoleAttribute();
        // Adds the hero's own value and that of the equipment: 900 and 150 are uploaded as 1050.
        // The type numbers match those of getEnemeyBattleAttrValueByType.
        const auto sum = [attributes](int type) {
            return attributes->getRoleAttrValueByType(type) + attributes->getEquipAttrValueByType(type);
        };
        writer.StartObject();
        writer.Key("order");
        writer.Int(pair.first);
        writer.Key("heroId");
        writer.String(pair.second.c_str(), static_cast<rapidjson::SizeType>(pair.second.size()));
        writer.Key("skinId");
        writer.String("");
        writer.Key("hp");
        // A hero without life could not fight, so zero or less is uploaded as 1000; fillEnemySlots
        // applies the same substitute when reading.
        writer.Int(sum(2) <= 0 ? 1000 : sum(2));
        writer.Key("atk");
        writer.Int(sum(0));
        writer.Key("df");
        writer.Int(sum(1));
        writer.Key("crit");
        writer.Int(sum(3));
        writer.EndObject();
        fightNum += player->getCombat();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

// Only an HTTP error is shown to the player; the other failures stay in the log, and the unset
// flag lets a later call upload again.
void ArenaManager::collectDataCallBack(const ArenaReply& reply)
{
    if (reply.outcome() == ArenaReply::Outcome::kBadStatus) {
        reply.showFailure();
    }
    if (reply.succeeded()) {
        DataManager::shareDataManager()->getUserData()->setBoolForKey(kCollectedKey, true);
    }
}

// Turns an opponent reply into m_enemyTeam and ends by posting the matching state. Each failure
// posts the error state so that the matching screen does not keep waiting; an unknown hero instead
// starts another search.
void ArenaManager::arenaBattleDataCallBack(const ArenaReply& reply)
{
    switch (reply.outcome()) {
    case ArenaReply::Outcome::kBadStatus:
        postEnemyState("匹配出错");
        reply.showFailure();
        return;
    case ArenaReply::Outcome::kEmpty:
        postEnemyState("匹配出错");
        Toast::sharedToast()->showSystemRemind(lang("匹配出错,错误码:") + "500001");
        return;
    case ArenaReply::Outcome::kNotJson:
        postEnemyState("匹配出错");
        return;
    case ArenaReply::Outcome::kBadCode:
        reply.showFailure();
        postEnemyState("匹配出错");
        return;
    case ArenaReply::Outcome::kSuccess:
        break;
    }
    const rapidjson::Value& data = reply.data();
    // A free match (kind 2) clears the token, so one left from an earlier match cannot go with its
    // result.
    m_battleToken = m_MatchingState == 2 ? "" : ArenaReply::text(data, "token");
    const rapidjson::Value& target = ArenaReply::object(data, "target");
    // Accepts the id as a number or as text and keeps it as text.
    m_targetUnid = ArenaReply::integerOrText(target, "unid");
    m_enemyTeam.name = touristWhenEmpty(ArenaReply::text(target, "name"));
    m_enemyTeam.fightNum = clampValue(ArenaReply::integer(target, "fight_num", 0), 0, kMaxEnemyFightNum);
    if (!fillEnemySlots(ArenaReply::text(target, "battle_info"))) {
        Toast::sharedToast()->showSystemRemind(std::string("Error Code:") + "50001" + ",error info:" +
                                               "Error analysis of enemy formation");
        postEnemyState("匹配出错");
        return;
    }
    RoleInfoData* catalogue = RoleInfoData::create();
    for (const ArenaTeamSlot& slot : m_enemyTeam.slots) {
        // The opponent may own a hero that this client's tables do not list and so cannot show.
        // One such slot discards the whole opponent, and false marks the new search as a repeat.
        if (!slot.heroId.empty() && !catalogue->getRoleInfoItemData(slot.heroId)) {
            startArenaBattle(false);
            return;
        }
    }
    // A valid reply may still leave all slots empty, for instance without "battleData" or with
    // orders outside the team. Hero 1004 then stands in, so the battle has an enemy.
    if (!m_enemyTeam.hasHero()) {
        ArenaTeamSlot& standBy = m_enemyTeam.slots[0];
        standBy = ArenaTeamSlot{"1004", "", 1, 4492, 318, 160, 0};
    }
    postEnemyState("匹配到");
}

// Returns false just for text that is no JSON object, and in that case the old slots remain. A
// missing list returns true with empty slots, which the caller fills with its stand-by hero.
bool ArenaManager::fillEnemySlots(const std::string& battleInfo)
{
    rapidjson::Document team;
    team.Parse(battleInfo.c_str(), battleInfo.size());
    if (team.HasParseError() || !team.IsObject()) {
        Log::sharedLog()->logInfo(3, "ArenaManager: the opponent's battle_info does not parse");
        return false;
    }
    m_enemyTeam.resetSlots();
    auto list = team.FindMember("battleData");
    if (list == team.MemberEnd() || !list->value.IsArray()) {
        return true;
    }
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        const int order = ArenaReply::clampedInt(entry, "order", 0);
        ArenaTeamSlot* slot = m_enemyTeam.slot(order);
        // An entry whose order names no slot is skipped and the rest still count. If two entries
        // name the same slot, the later one wins.
        if (!slot || !entry.IsObject()) {
            continue;
        }
        auto hero = entry.FindMember("heroId");
        const bool textId = hero != entry.MemberEnd() && hero->value.IsString();
        // The id may arrive as text or as a number: "1004" and 1004 both become "1004". A missing
        // id becomes "0", which is not empty and so goes through the caller's catalogue check.
        slot->heroId = textId ? ArenaReply::text(entry, "heroId")
                              : std::to_string(ArenaReply::integer(entry, "heroId", 0));
        slot->skinId = ArenaReply::text(entry, "skinId");
        slot->order = order;
        // Uploaded values are the other player's word: no more than a team can have.
        slot->hp = clampValue(ArenaReply::integer(entry, "hp", 0), 0, kMaxEnemyValue);
        // After the clamp a negative or missing life is 0 and becomes 1000 here, while 2500000 has
        // already been cut to 1000000.
        slot->hp = slot->hp < 1 ? 1000 : slot->hp;
        slot->atk = clampValue(ArenaReply::integer(entry, "atk", 0), 0, kMaxEnemyValue);
        slot->df = clampValue(ArenaReply::integer(entry, "df", 0), 0, kMaxEnemyValue);
        slot->crit = clampValue(ArenaReply::integer(entry, "crit", 0), 0, kMaxEnemyValue);
    }
    return true;
}

void ArenaManager::arenaBattleRusultCallBack(const ArenaReply& reply)
{
    if (!reply.succeeded()) {
        reply.showFailure();
        return;
    }
    const long long serverCoins = ArenaReply::integer(reply.data(), "addCoin", 5);
    const int score = clampValue(ArenaReply::integer(reply.data(), "addScore", 1), -kMaxScoreChange, kMaxScoreChange);
    // The coins were granted when the battle ended, so a different server count is logged and
    // changes nothing.
    if (serverCoins != m_resultCoins) {
        Log::sharedLog()->logInfo(3, "ArenaManager: the server counts %lld coins, %d were granted", serverCoins,
                                  m_resultCoins);
    }
    // The reply may come after the screen's own count-down has ended or the screen has closed; the
    // score is then dropped, since there is no count-down left to end.
    if (m_resultEnded || !UIManager::shareManager()->hasUIObject(kResultUi)) {
        return;
    }
    // Set before the count-down ends, because ending it posts the event on which listeners may
    // read the score.
    m_resultScore = score;
    endResultCountdown();
}

void ArenaManager::arenaRankCallBack(int type, const ArenaReply& reply)
{
    // Cleared ahead of the success test, so that a failed request does not block the next one.
    m_rankRequestBusy = false;
    if (!reply.succeeded()) {
        reply.showFailure();
        return;
    }
    // Fresh objects are set after the success test: a failed reply leaves the previous lists on
    // display, and a good one does not mix old rows with new.
    setArenaRankData(engine::Array::create());
    setMeRankData(ArenaRankData::create());
    setMeLastRankData(ArenaRankData::create());
    const rapidjson::Value& now = ArenaReply::object(reply.data(), "now");
    const rapidjson::Value& last = ArenaReply::object(reply.data(), "last");
    // Type 1 shows the current period in either phase. The other types show it during the world
    // phase and the last finished period otherwise: type 2 reads "last" in phase 0 and "now" in
    // phase 1.
    const rapidjson::Value& shown = type == 1 || m_OpenArenaType == 1 ? now : last;
    const bool country = type == 3;
    auto rows = shown.FindMember(country ? "lboardList" : "pvpLboard");
    if (rows != shown.MemberEnd() && rows->value.IsArray()) {
        for (const rapidjson::Value& row : rows->value.GetArray()) {
            m_ArenaRankData->addObject(rankRow(row, country));
        }
    }
    m_weekIdxNow = ArenaReply::clampedInt(shown, "weekIdx", -1);
    fillMeRow(m_MeRankData, ArenaReply::object(shown, "me"), country);
    // Filled as a player row even for the country board, so it carries the player's name and not
    // his country.
    fillMeRow(m_MeLastRankData, ArenaReply::object(last, "me"), false);
    m_RewardList = checkedArenaReward(ArenaReply::text(last, "reward"));
    m_weekIdxLast = ArenaReply::clampedInt(last, "weekIdx", -1);
    // Posted last, so listeners find the rows, own ranks, reward and week numbers of the same
    // reply.
    post("EVENT_ARENA_RANK_UPDATA", std::to_string(type));
}
