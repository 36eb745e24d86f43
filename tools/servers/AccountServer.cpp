/*
 * Answers the arena requests of an account service from players and open matches held in memory.
 * The constructor ties each address to a handler, which checks the parameters, takes the mutex,
 * works on the shared maps and wraps its answer in a common JSON envelope. A battle follows a
 * fixed path: an upload stores a team, a draw picks an opponent and records a match, and the
 * result is accepted only with that match's token and target. The result changes the score from
 * which ranks and lists are worked out. The setters change the phase, clock, players and reward
 * under the same mutex, so they can be called while requests are being answered.
 */
#include "tools/servers/AccountServer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <random>

namespace qvserver {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

const long long kDay = 86400;

std::string param(const ReceivedRequest& request, const char* key)
{
    auto it = request.params.find(key);
    // A missing parameter reads as an empty string, so the handlers' empty checks cover absent and
    // blank values alike.
    return it == request.params.end() ? "" : it->second;
}

// The callback writes keys straight into the already open "data" object and must close whatever it
// opens itself. Without a callback "data" is still there, as an empty object. The HTTP status is
// 200 for failures too; the outcome is told by "code".
Reply envelope(int code, const std::string& codeValue, const std::function<void(Writer&)>& data)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("code");
    writer.Int(code);
    writer.Key("codeValue");
    writer.String(codeValue.c_str());
    writer.Key("data");
    writer.StartObject();
    if (data) {
        data(writer);
    }
    writer.EndObject();
    writer.EndObject();
    return Reply{200, buffer.GetString(), "application/json"};
}

Reply failure(int code, const std::string& why)
{
    return envelope(code, why, nullptr);
}

void text(Writer& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    // Passing the size keeps text that contains a zero byte whole.
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void number(Writer& writer, const char* key, long long value)
{
    writer.Key(key);
    writer.Int64(value);
}

bool isTeam(const std::string& battleInfo)
{
    rapidjson::Document team;
    team.Parse(battleInfo.c_str(), battleInfo.size());
    // The order matters: rapidjson's HasMember and operator[] require an object, and the member
    // must exist before it is looked up.
    return !team.HasParseError() && team.IsObject() && team.HasMember("battleData") && team["battleData"].IsArray();
}

std::string arenaName(const std::string& showInfo)
{
    rapidjson::Document show;
    show.Parse(showInfo.c_str(), showInfo.size());
    if (show.HasParseError() || !show.IsObject() || !show.HasMember("arena_name") || !show["arena_name"].IsString()) {
        return "";
    }
    return show["arena_name"].GetString();
}

bool wholeNumber(const std::string& value, long long& out)
{
    // The digits-only test turns away signs, spaces and fractions. At most 15 digits fit a long
    // long, so std::stoll cannot throw. On failure out is left as it was.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 15) {
        return false;
    }
    out = std::stoll(value);
    return true;
}

std::string showInfo(const std::string& name)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    text(writer, "arena_name", name);
    writer.EndObject();
    return buffer.GetString();
}

// year x 100 + week of the year (1 to 53), the period index of the rank lists.
int weekIndex(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // tm_yday counts from 0, so days 0 to 6 are week 1 and day 364 is week 53. For tm_year 124 and
    // tm_yday 31 the result is 202405. Weeks are counted from the first day of the year in UTC,
    // whatever weekday that is.
    return (parts.tm_year + 1900) * 100 + parts.tm_yday / 7 + 1;
}

} // namespace

AccountServer::AccountServer() : StubServer("account")
{
    const std::string prefix = kPrefix;
    route("GET", prefix + "pvpinfo.json", [this](const ReceivedRequest& r) { return pvpInfo(r); });
    route("GET", prefix + "findpvpobject.json", [this](const ReceivedRequest& r) { return findObject(r); });
    route("GET", prefix + "uploadpvpscore.json", [this](const ReceivedRequest& r) { return upload(r); });
    route("GET", prefix + "loadpvpbyrandom.json", [this](const ReceivedRequest& r) { return loadOpponent(r, true); });
    route("GET", prefix + "loadpvpbasebyrandom.json",
          [this](const ReceivedRequest& r) { return loadOpponent(r, false); });
    route("GET", prefix + "dopvpresult.json", [this](const ReceivedRequest& r) { return result(r); });
    route("GET", prefix + "pvpcountryrangelist.json", [this](const ReceivedRequest& r) { return rankList(r, 1); });
    route("GET", prefix + "pvpupgraderangelist.json", [this](const ReceivedRequest& r) { return rankList(r, 2); });
    route("GET", prefix + "pvpcountrylboard.json", [this](const ReceivedRequest& r) { return rankList(r, 3); });
}

AccountServer::~AccountServer()
{
    // The routed handlers use this class's maps and mutex, which are destroyed before the base
    // class's destructor runs, so the server is stopped while they still exist.
    stop();
}

void AccountServer::setPhase(int phase)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_phase = phase;
}

void AccountServer::setNow(long long seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = seconds;
}

void AccountServer::setWorldQualified(bool qualified)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_worldQualified = qualified;
}

void AccountServer::putPlayer(const std::string& unid, const Player& player)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the whole record, including the score, unlike an upload.
    m_players[unid] = player;
}

bool AccountServer::player(const std::string& unid, Player& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(unid);
    if (it == m_players.end()) {
        return false;
    }
    out = it->second;
    return true;
}

void AccountServer::setLastReward(const std::string& reward)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastReward = reward;
}

// Reads m_now without locking, so callers must hold m_mutex. Locking here as well would block for
// ever, since std::mutex is not recursive. A value of 0 or less selects the system clock.
long long AccountServer::now() const
{
    if (m_now > 0) {
        return m_now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string AccountServer::newToken()
{
    static const char* digits = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 24; ++i) {
        // 24 hexadecimal digits, each from its own draw of the random device.
        token += digits[device() % 16];
    }
    return token;
}

Reply AccountServer::pvpInfo(const ReceivedRequest& request)
{
    if (param(request, "unid").empty()) {
        return failure(kBadRequest, "no unid");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long at = now();
    // Phase starts round the clock: promotion from a day ago, the world phase after it.
    long long countryStart = at - kDay;
    long long upgradeStart = at + 2 * kDay;
    // Phase 1 puts the present inside the world phase, which began a day ago and has two days
    // left. A negative phase puts even the promotion a day ahead. Other values leave the promotion
    // running, with the world phase two days away.
    if (m_phase == 1) {
        countryStart = at - 5 * kDay;
        upgradeStart = at - kDay;
    } else if (m_phase < 0) {
        countryStart = at + kDay;
    }
    const bool qualified = m_worldQualified;
    return envelope(kOk, "", [&](Writer& writer) {
        number(writer, "now", at);
        number(writer, "countryPvpStart", countryStart);
        number(writer, "upgradePvpStart", upgradeStart);
        number(writer, "upgradePvpEnd", upgradeStart + 3 * kDay);
        writer.Key("upgrade");
        writer.Bool(qualified);
    });
}

Reply AccountServer::findObject(const ReceivedRequest& request)
{
    const std::string unid = param(request, "unid");
    if (unid.empty()) {
        return failure(kBadRequest, "no unid");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The count check comes first because operator[] would add an unknown caller to the player
    // table.
    const Player me = m_players.count(unid) ? m_players[unid] : Player();
    long long rank = 1;
    for (const auto& other : m_players) {
        // Only strictly higher scores push the rank down, so equal scores share one: with 30, 20
        // and 20 both lower players are second. The rank lists number their rows instead and would
        // show 2 and 3.
        rank += other.second.rangeScore > me.rangeScore ? 1 : 0;
    }
    const bool known = m_players.count(unid) > 0;
    return envelope(kOk, "", [&](Writer& writer) {
        text(writer, "name", me.name);
        text(writer, "show_info", showInfo(me.name));
        text(writer, "location", me.location);
        number(writer, "range_score", me.rangeScore);
        number(writer, "country_rank", known ? rank : -1);
        number(writer, "base_rank", known ? rank : -1);
        number(writer, "upgrade_rank", -1);
    });
}

Reply AccountServer::upload(const ReceivedRequest& request)
{
    const std::string unid = param(request, "unid");
    const std::string battleInfo = param(request, "battle_info");
    long long fightNum = 0;
    // Everything is checked before the lock and before any change, so a refused upload leaves the
    // stored player untouched.
    if (unid.empty() || !isTeam(battleInfo) || !wholeNumber(param(request, "fight_num"), fightNum)) {
        return failure(kBadRequest, "bad upload");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Creates the player on the first upload. Later ones replace name, team and fight number but
    // keep the score and location.
    Player& player = m_players[unid];
    player.name = arenaName(param(request, "show_info"));
    player.battleInfo = battleInfo;
    player.fightNum = fightNum;
    return envelope(kOk, "", nullptr);
}

Reply AccountServer::loadOpponent(const ReceivedRequest& request, bool withToken)
{
    const std::string unid = param(request, "unid");
    if (unid.empty()) {
        return failure(kBadRequest, "no unid");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> others;
    for (const auto& entry : m_players) {
        // A player can exist without a team, for example when created by a result, and is then not
        // offered as an opponent.
        if (entry.first != unid && !entry.second.battleInfo.empty()) {
            others.push_back(entry.first);
        }
    }
    // Nobody else uploaded: an empty team, which the game fights as its stand-by opponent.
    Player opponent;
    opponent.battleInfo = "{\"battleData\":[]}";
    std::string target;
    if (!others.empty()) {
        // One counter serves all callers and moves on with each draw, so opponents come up in
        // turn: with three candidates, draws 0, 1, 2 and 3 take the first, second, third and first
        // again.
        target = others[m_drawn++ % others.size()];
        opponent = m_players[target];
    }
    const std::string token = newToken();
    // Each player has at most one open match. A new draw replaces it, on either route, and the
    // earlier token no longer matches. With no opponent the target is empty, and the result must
    // name it so.
    m_matches[unid] = Match{token, target};
    return envelope(kOk, "", [&](Writer& writer) {
        if (withToken) {
            text(writer, "token", token);
        }
        writer.Key("target");
        writer.StartObject();
        text(writer, "unid", target);
        text(writer, "name", opponent.name);
        text(writer, "battle_info", opponent.battleInfo);
        number(writer, "fight_num", opponent.fightNum);
        writer.EndObject();
    });
}

Reply AccountServer::result(const ReceivedRequest& request)
{
    const std::string unid = param(request, "unid");
    const std::string success = param(request, "success");
    if (unid.empty() || param(request, "me") != unid || (success != "true" && success != "false")) {
        return failure(kBadRequest, "bad result");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto match = m_matches.find(unid);
    // All of these must agree with the last draw for this player; a mismatch leaves the match
    // open, so a correct result can still follow.
    if (match == m_matches.end() || match->second.token != param(request, "token") ||
        match->second.target != param(request, "target")) {
        return failure(kBadToken, "unknown battle");
    }
    // Removing the match makes a token count once: sending the same result again gets kBadToken.
    m_matches.erase(match);
    const bool won = success == "true";
    const long long coins = won ? 5 : 2;
    const long long score = won ? 3 : -1;
    Player& player = m_players[unid];
    // A loss takes one point but never goes below 0, so a score of 0 stays 0; a win adds three.
    player.rangeScore = std::max(0LL, player.rangeScore + score);
    return envelope(kOk, "", [&](Writer& writer) {
        number(writer, "addCoin", coins);
        number(writer, "addScore", score);
    });
}

Reply AccountServer::rankList(const ReceivedRequest& request, int type)
{
    const std::string unid = param(request, "unid");
    if (unid.empty()) {
        return failure(kBadRequest, "no unid");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Sorting needs a copy, as a map's entries cannot be reordered. The stable sort keeps players
    // with equal scores in the order of the table.
    std::vector<std::pair<std::string, Player>> rows(m_players.begin(), m_players.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.rangeScore > b.second.rangeScore; });
    std::map<std::string, long long> scores;
    for (const auto& row : rows) {
        // A country's score is the sum over its players. Players without a location are summed
        // under an empty code.
        scores[row.second.location] += row.second.rangeScore;
    }
    std::vector<std::pair<std::string, long long>> countries(scores.begin(), scores.end());
    std::stable_sort(countries.begin(), countries.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const int week = weekIndex(now());
    const std::string reward = m_lastReward;
    auto meRow = [&](Writer& writer) {
        writer.Key("me");
        writer.StartObject();
        // Stands for a caller who is not in the list; the other fields then come from a default
        // Player.
        long long rank = -10;
        Player me;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].first == unid) {
                rank = static_cast<long long>(i) + 1;
                me = rows[i].second;
            }
        }
        number(writer, "rank", rank);
        text(writer, "name", me.name);
        text(writer, "location", me.location);
        number(writer, "fight_num", me.fightNum);
        number(writer, "range_score", me.rangeScore);
        writer.EndObject();
    };
    // Writes one period of the answer. Both periods list the same current rows and differ in the
    // week index and in the reward, which only the last one carries.
    auto period = [&](Writer& writer, const char* key, int weekIdx, bool last) {
        writer.Key(key);
        writer.StartObject();
        number(writer, "weekIdx", weekIdx);
        // Type 3 lists countries under its own key; the other types list players.
        writer.Key(type == 3 ? "lboardList" : "pvpLboard");
        writer.StartArray();
        long long rank = 0;
        if (type == 3) {
            for (const auto& country : countries) {
                writer.StartObject();
                number(writer, "rank", ++rank);
                text(writer, "countryCode", country.first);
                number(writer, "score", country.second);
                writer.EndObject();
            }
        } else {
            for (const auto& row : rows) {
                writer.StartObject();
                number(writer, "rank", ++rank);
                text(writer, "name", row.second.name);
                text(writer, "location", row.second.location);
                number(writer, "fight_num", row.second.fightNum);
                number(writer, "range_score", row.second.rangeScore);
                writer.EndObject();
            }
        }
        writer.EndArray();
        meRow(writer);
        if (last) {
            text(writer, "reward", reward);
        }
        writer.EndObject();
    };
    return envelope(kOk, "", [&](Writer& writer) {
        period(writer, "now", week, false);
        period(writer, "last", week - 1, true);
    });
}

} // namespace qvserver
