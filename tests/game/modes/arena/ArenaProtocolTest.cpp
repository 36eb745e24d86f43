/*
 * Plays the arena's requests against a local account server and checks both directions: the exact
 * targets sent, and what the replies do to the arena's state, windows, events and toasts. A test
 * prepares players or a fault on the server, starts an action on the arena, lets settle() deliver
 * the answers, then reads the getters. Faults have to be registered before the action that they
 * should hit. Order matters in the arena too: the matching state is set before a battle starts,
 * and a result is reported after its match.
 */
#include "game/common/Log.h"
#include "game/common/UrlCoding.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "tests/game/modes/arena/ArenaFixture.h"

#include <rapidjson/document.h>

using arenatest::ArenaFixture;
using arenatest::tr;
using qvserver::AccountServer;
using qvserver::Fault;

namespace {

// Builds a fault that is no error by itself: status 200 with the given text. Tests use it for
// hand-written replies and, with delayMs set, for late ones.
Fault reply(const std::string& body)
{
    Fault fault;
    fault.status = 200;
    fault.body = body;
    return fault;
}

// Sets the status alone; the tests expect that number at the end of the toast or in the log line.
Fault httpError(int status)
{
    Fault fault;
    fault.status = status;
    return fault;
}

// A one-byte body cut in half: the reply arrives with an empty body.
Fault emptyBody()
{
    Fault fault = reply("x");
    fault.broken = true;
    return fault;
}

// Gives no text of its own, unlike emptyBody(). The two must stay apart, because the arena reports
// them differently: for a match request the empty body brings a toast with code 500001, the broken
// one no toast at all.
Fault cutInHalf()
{
    Fault fault = reply("");
    fault.broken = true;
    return fault;
}

// Faults and received() take this full path, while targets() takes the bare file name.
std::string path(const std::string& name)
{
    return std::string(AccountServer::kPrefix) + name;
}

class ArenaProtocol : public ArenaFixture {
protected:
    // The query every request starts with: the app id (none without a host) and the player.
    std::string query() const { return "?appid=" + URLEncode(InterfaceManager::getCurGameAppId()) + "&unid=" + m_unid; }

    // The battleData argument is the JSON text of an array and is placed in the wrapper unescaped,
    // so a test can also store values that a real upload would not have.
    void putRival(const std::string& battleData, long long fightNum = 999)
    {
        AccountServer::Player rival;
        rival.name = "Rival";
        rival.battleInfo = "{\"battleData\":" + battleData + "}";
        rival.fightNum = fightNum;
        m_server.putPlayer("rival", rival);
    }

    // The state must be set first because it picks the request: 1 asks loadpvpbyrandom.json and 2,
    // the free match, asks loadpvpbasebyrandom.json. The replies are in when this returns.
    void match(int state)
    {
        arena->setMatchingState(state);
        arena->startArenaBattle(true);
        settle();
    }

    // The case's toast is the newest banner; an empty one means no new banner.
    static void expectToast(size_t before, const std::string& toast)
    {
        if (toast.empty()) {
            EXPECT_EQ(before, toasts().size());
        } else {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toast, toasts().back());
        }
    }

    // The encoded form of the player id "player 1.é": the space becomes %20, the dot %2E and the
    // two UTF-8 bytes of the last letter %C3%A9. Tests that store this player on the server use
    // the plain form.
    const std::string m_unid = "player%201%2E%C3%A9";
};

// Runs through the requests once, then compares the targets as whole strings, so a parameter that
// is added, moved or left unencoded fails the test.
TEST_F(ArenaProtocol, EveryRequestCarriesItsQueryInOrderWithEveryValueEncoded)
{
    saveArenaLineUp("1;1002;2;;3;1003");
    ASSERT_TRUE(arena->startArenaMain());
    settle();
    arena->startArenaMatching(false);
    arena->firstCollectData(true);
    settle();
    // The free match goes first, since its token is not kept; the other way round, the token read
    // below would be empty.
    match(2);
    match(1);
    const std::string token = arena->getBattleToken();
    ASSERT_FALSE(token.empty());
    // Result 2 is a lost battle and shows up as success=false in the target below. No rival is
    // stored, so the target parameter stays empty.
    arena->arenaBattleResult(2);
    settle();
    // Each list has to be answered before the next is asked for, because a rank request is ignored
    // while another one is pending.
    for (int type = 1; type <= 3; ++type) {
        arena->getArenaRankData(type);
        settle();
    }

    // A row that leaves out times gets 0 there, and the loop reads 0 as one request.
    const struct {
        const char* name;
        std::string target;
        size_t times;
    } cases[] = {
        {"pvpinfo.json", path("pvpinfo.json") + query()},
        // The second refreshes the own data when the result screen's count-down ends.
        {"findpvpobject.json", path("findpvpobject.json") + query(), 2},
        {"loadpvpbasebyrandom.json", path("loadpvpbasebyrandom.json") + query()},
        {"loadpvpbyrandom.json", path("loadpvpbyrandom.json") + query()},
        {"dopvpresult.json", path("dopvpresult.json") + query() + "&token=" + token + "&target=&me=" + m_unid +
                                 "&success=false"},
        {"pvpcountryrangelist.json", path("pvpcountryrangelist.json") + query()},
        {"pvpupgraderangelist.json", path("pvpupgraderangelist.json") + query()},
        {"pvpcountrylboard.json", path("pvpcountrylboard.json") + query()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::vector<std::string>(c.times ? c.times : 1, c.target), targets(c.name)) << c.name;
    }

    // The upload: the nick name escaped as JSON, then URL-encoded; the kept heroes in line-up order.
    const auto uploads = m_server.received(path("uploadpvpscore.json"));
    // Finding the text at position 0 makes it a prefix check. The battle_info value behind it
    // depends on hero data, so it is decoded and checked by field further down.
    ASSERT_EQ(1u, uploads.size());
    EXPECT_EQ(0u, uploads[0].target.find(path("uploadpvpscore.json") + query() +
                                         "&show_info=%7B%22arena%5Fname%22%3A%22Ann%20%5C%22A%5C%22%22%7D&battle_info="));
    EXPECT_EQ("{\"arena_name\":\"Ann \\\"A\\\"\"}", uploads[0].params.at("show_info"));
    const std::string battleInfo = uploads[0].params.at("battle_info");
    // The team must be written as compact JSON without blanks.
    EXPECT_EQ(std::string::npos, battleInfo.find(' '));
    rapidjson::Document team;
    team.Parse(battleInfo.c_str());
    ASSERT_TRUE(team.IsObject());
    const rapidjson::Value& heroes = team["battleData"];
    // The line-up names slots 1 and 3 and leaves slot 2 without an id. The empty slot is left out
    // of the array, so entries must be told apart by their order field and not by their index.
    ASSERT_EQ(2u, heroes.Size());
    int combat = 0;
    const char* ids[] = {"1002", "1003"};
    const int orders[] = {1, 3};
    for (unsigned i = 0; i < 2; ++i) {
        std::vector<std::string> keys;
        for (const auto& member : heroes[i].GetObject()) {
            keys.push_back(member.name.GetString());
        }
        EXPECT_EQ((std::vector<std::string>{"order", "heroId", "skinId", "hp", "atk", "df", "crit"}), keys);
        EXPECT_EQ(orders[i], heroes[i]["order"].GetInt());
        EXPECT_STREQ(ids[i], heroes[i]["heroId"].GetString());
        EXPECT_STREQ("", heroes[i]["skinId"].GetString());
        VZRoleAttribute* attributes = hub->getPlayerDataByID(ids[i])->getRoleAttribute();
        // The uploaded attack is the hero's own value plus that of the equipment, both under type
        // 0.
        const int attack = attributes->getRoleAttrValueByType(0) + attributes->getEquipAttrValueByType(0);
        EXPECT_EQ(attack, heroes[i]["atk"].GetInt());
        EXPECT_GT(heroes[i]["hp"].GetInt(), 0);
        combat += hub->getPlayerDataByID(ids[i])->getCombat();
    }
    // The power sent is the sum over the uploaded heroes, the same sum the own team shows.
    EXPECT_EQ(std::to_string(combat), uploads[0].params.at("fight_num"));
    // The success is remembered in the save, which is what keeps a later login from uploading
    // again.
    EXPECT_TRUE(save->getBoolForKey("Arena_IsCollect", false));
}

TEST_F(ArenaProtocol, ThePhaseComesFromTheReplyAndOpensTheHubOnlyWhenOpen)
{
    const struct {
        int phase;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {-1, -1}};
    // isArenaMain() is true only while the status request is under way, so it is checked on both
    // sides of settle(). Phases 0 and 1 open window 311; -1 leaves it closed and shows a toast.
    // The window is removed after each round so that an old one cannot satisfy the next check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        m_server.setPhase(c.phase);
        ASSERT_TRUE(arena->startArenaMain());
        EXPECT_TRUE(arena->isArenaMain());
        settle();
        EXPECT_FALSE(arena->isArenaMain());
        EXPECT_EQ(c.expected, arena->getOpenArenaType());
        EXPECT_EQ(c.expected != -1, ui()->hasUIObject(311));
        ui()->removeUIByID(311);
    }
    EXPECT_EQ(tr("竞技场未开启"), toasts().back());

    // "now" on the world phase's first second matches neither phase.
    m_server.addFault(path("pvpinfo.json"),
                      reply("{\"code\":1000,\"data\":{\"now\":100,\"countryPvpStart\":50,\"upgradePvpStart\":100,"
                            "\"upgradePvpEnd\":200,\"upgrade\":true}}"));
    arena->startArenaMain();
    settle();
    EXPECT_EQ(-1, arena->getOpenArenaType());
    // The qualification is taken from the reply even though no phase is open.
    EXPECT_TRUE(arena->isWorldQualified());
}

TEST_F(ArenaProtocol, AFailedStatusReplyEndsTheWaitWithTheCommonMessages)
{
    listen("EVENT_ARENA_MAIN_VIEW_ONLINE_DATA");
    // A code that is no integer counts as 0: the string "1000" is refused although the number 1000
    // would mean success. Codes from the server go into an untranslated text with codeValue at its
    // end, whereas an HTTP error uses the translated prefix and the status.
    const struct {
        const char* name;
        Fault fault;
        std::string toast;
    } cases[] = {
        {"HTTP error", httpError(503), tr("Networking Error,Error Code:") + "503"},
        {"bad code", reply("{\"code\":1003,\"codeValue\":\"busy\"}"),
         "Networking Error,Error Code:1003,error info:serrver error:busy"},
        {"code no integer", reply("{\"code\":\"1000\",\"codeValue\":\"odd\"}"),
         "Networking Error,Error Code:0,error info:serrver error:odd"},
        {"empty body", emptyBody(), ""},
        {"broken body", cutInHalf(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t toastsBefore = toasts().size();
        m_posts.clear();
        m_server.addFault(path("pvpinfo.json"), c.fault);
        ASSERT_TRUE(arena->startArenaMain());
        settle();
        EXPECT_FALSE(arena->isArenaMain()) << "the hub takes its arena button again";
        EXPECT_FALSE(ui()->hasUIObject(311));
        // The event is posted on failure as well, exactly once, so a listener waiting for the
        // status is released whatever the answer was.
        EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MAIN_VIEW_ONLINE_DATA"}, m_posts);
        expectToast(toastsBefore, c.toast);
    }
}

TEST_F(ArenaProtocol, AReplyAfterStopOpensNothingButStillPosts)
{
    listen("EVENT_ARENA_MAIN_VIEW_ONLINE_DATA");
    // The delay keeps the answer out until stopArenaMain() has run. The first stop returns true
    // because there was a wait to end, the second false. The late answer must not open window 311,
    // yet listeners still get their event.
    Fault slow = reply("");
    slow.delayMs = 200;
    m_server.addFault(path("pvpinfo.json"), slow);
    ASSERT_TRUE(arena->startArenaMain());
    EXPECT_TRUE(arena->stopArenaMain());
    EXPECT_FALSE(arena->stopArenaMain());
    settle();
    EXPECT_FALSE(ui()->hasUIObject(311));
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MAIN_VIEW_ONLINE_DATA"}, m_posts);
}

// The toast tells which check refused the visit. With mission 4025 the chapter text appears; with
// 4026 the unlock is passed, and the stored FALSE brings the text for a closed arena. Neither
// attempt may reach the server.
TEST_F(ArenaProtocol, TheUnlockAndTheRemoteSwitchComeBeforeAnyRequest)
{
    save->setMission("4025", 1);
    EXPECT_FALSE(arena->startArenaMain());
    EXPECT_EQ(tr("通关第五章解锁"), toasts().back());
    save->setMission("4026", 1);
    ASSERT_TRUE(saveStringToFile("Arena_IsOpen", "FALSE"));
    EXPECT_FALSE(arena->startArenaMain());
    EXPECT_EQ(tr("竞技场未开启"), toasts().back());
    EXPECT_TRUE(targets("pvpinfo.json").empty());
}

TEST_F(ArenaProtocol, TheOwnArenaDataComesFromFindObjectAndOpensTheMatchingScreenWhenAsked)
{
    // The record has no name, and the own team then shows the translated tourist name. As the one
    // player stored here, it holds country rank 1, while a missing world rank reads as -1.
    AccountServer::Player me;
    me.location = "DE";
    me.rangeScore = 42;
    m_server.putPlayer("player 1.\xC3\xA9", me);
    listen("EVENT_ARENA_MATCING_UPDATA_MESTATE");
    saveArenaLineUp("2;1002");
    // Saving the line-up has already posted this event, so it is cleared to count just the one
    // that the reply causes.
    m_posts.clear();
    arena->startArenaMatching(true);
    settle();
    EXPECT_EQ(tr("Tourist 12138"), arena->getMeTeam().name);
    EXPECT_EQ("DE", arena->getArenaInfo()->valueForKey("CountryName")->getString());
    EXPECT_EQ("42", arena->getArenaInfo()->valueForKey("RangeScore")->getString());
    EXPECT_EQ("1", arena->getArenaInfo()->valueForKey("CountryRank")->getString());
    EXPECT_EQ("-1", arena->getArenaInfo()->valueForKey("OneselfWorldRank")->getString());
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MATCING_UPDATA_MESTATE"}, m_posts);
    EXPECT_TRUE(ui()->hasUIObject(312));
}

TEST_F(ArenaProtocol, TheOpponentsUploadedTeamFillsTheEnemySlotsWithinWhatATeamCanHave)
{
    // The entries are out of order and partly invalid on purpose: order 5 lies outside the three
    // slots, one heroId is a number instead of a string, and attack, defence, hp and power leave
    // their ranges.
    putRival("[{\"order\":2,\"heroId\":\"1003\",\"skinId\":\"s2\",\"hp\":0,\"atk\":40,\"df\":33,\"crit\":7},"
             "{\"order\":5,\"heroId\":\"1005\"},"
             "{\"order\":1,\"heroId\":1002,\"hp\":100,\"atk\":99999999999,\"df\":-5,\"crit\":1}]",
             -7);
    listen("EVENT_ARENA_MATCHING_ENEMY_STATE");
    saveArenaLineUp("1;1003;3;1002");
    match(1);

    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MATCHING_ENEMY_STATE:匹配到"}, m_posts);
    const ArenaTeam& enemy = arena->getEnemyTeam();
    EXPECT_EQ("Rival", enemy.name);
    // The uploaded power of -7 is raised to 0.
    EXPECT_EQ(0, enemy.fightNum);
    EXPECT_FALSE(arena->getBattleToken().empty());
    EXPECT_EQ("1002", arena->getEnemyBattleHeroIdByOrder(1));
    EXPECT_EQ("1003", arena->getEnemyBattleHeroIdByOrder(2));
    EXPECT_EQ("", arena->getEnemyBattleHeroIdByOrder(3));
    // The slots array starts at 0, so order 2 is index 1.
    EXPECT_EQ("s2", enemy.slots[1].skinId);
    // The types are 0 attack, 1 defence, 2 life and 3 crit. Life is multiplied by five and defence
    // by two: hp 100 gives 500 and df 33 gives 66. An hp of 0 becomes 5000, so the enemy does not
    // start dead. An attack that is too large stops at kMaxEnemyValue, and a negative defence
    // becomes 0. An unknown type or a hero outside the team gives 0.
    const struct {
        const char* hero;
        int type;
        int value;
    } values[] = {
        {"1002", 0, ArenaManager::kMaxEnemyValue}, {"1002", 1, 0}, {"1002", 2, 500}, {"1002", 3, 1},
        {"1003", 0, 40}, {"1003", 1, 66}, {"1003", 2, 5000}, {"1003", 3, 7},
        {"1003", 4, 0}, {"1005", 0, 0},
    };
    for (const auto& v : values) {
        EXPECT_EQ(v.value, arena->getEnemeyBattleAttrValueByType(v.hero, v.type)) << v.hero << " " << v.type;
    }
    // Both teams field the same two heroes. The list keeps the duplicates and leaves out empty
    // slots.
    EXPECT_EQ((std::vector<std::string>{"1003", "1002", "1003", "1002"}), arena->getAllBattleHeroId());

    // A free match's token is not kept.
    match(2);
    EXPECT_TRUE(arena->getBattleToken().empty());
    EXPECT_EQ(1u, targets("loadpvpbasebyrandom.json").size());
}

TEST_F(ArenaProtocol, WithoutAnOpponentTheStandByHeroFights)
{
    // No other player is stored, so the server has no one to offer. The substitute's life gets the
    // same factor of five as an uploaded one: 4492 * 5 = 22460.
    match(1);
    EXPECT_EQ("1004", arena->getEnemyBattleHeroIdByOrder(1));
    EXPECT_EQ(4492 * 5, arena->getEnemeyBattleAttrValueByType("1004", 2));
    EXPECT_EQ(318, arena->getEnemeyBattleAttrValueByType("1004", 0));
    EXPECT_EQ(320, arena->getEnemeyBattleAttrValueByType("1004", 1));
    EXPECT_EQ(0, arena->getEnemeyBattleAttrValueByType("1004", 3));
}

TEST_F(ArenaProtocol, AnUnknownHeroRematchesTwiceThenGivesUp)
{
    putRival("[{\"order\":1,\"heroId\":\"9999\",\"hp\":10}]");
    ui()->showUIById(312, nullptr);
    listen("EVENT_ARENA_MATCHING_ENEMY_STATE");
    match(1);
    // The first request plus two rematches make three. The failure event comes once, after the
    // last try, so the matching screen keeps waiting during the rematches.
    EXPECT_EQ(3u, targets("loadpvpbyrandom.json").size());
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MATCHING_ENEMY_STATE:匹配出错"}, m_posts);
    const std::vector<std::string> shown = toasts();
    // Stepping three back from the end is valid only with at least three entries, hence the ASSERT
    // instead of an EXPECT.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"Match error, rematching!", "Match error, rematching!",
                                        "Match error, please try again later."}),
              std::vector<std::string>(shown.end() - 3, shown.end()));
}

TEST_F(ArenaProtocol, AFailedMatchReplyTellsTheMatchingScreen)
{
    listen("EVENT_ARENA_MATCHING_ENEMY_STATE");
    // In the last row the outer reply is valid JSON, but battle_info is a string that holds JSON
    // of its own, and that inner text does not parse. It therefore gets code 50001 instead of the
    // server's code. All rows end in the same event, including the one without a toast.
    const struct {
        const char* name;
        Fault fault;
        std::string toast;
    } cases[] = {
        {"HTTP error", httpError(500), tr("Networking Error,Error Code:") + "500"},
        {"empty body", emptyBody(), tr("匹配出错,错误码:") + "500001"},
        {"broken body", cutInHalf(), ""},
        {"bad code", reply("{\"code\":2000,\"codeValue\":\"none\"}"),
         "Networking Error,Error Code:2000,error info:serrver error:none"},
        {"broken team", reply("{\"code\":1000,\"data\":{\"target\":{\"unid\":5,\"battle_info\":\"{oops\"}}}"),
         "Error Code:50001,error info:Error analysis of enemy formation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t toastsBefore = toasts().size();
        m_posts.clear();
        m_server.addFault(path("loadpvpbyrandom.json"), c.fault);
        match(1);
        EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MATCHING_ENEMY_STATE:匹配出错"}, m_posts);
        expectToast(toastsBefore, c.toast);
    }
}

TEST_F(ArenaProtocol, TwoPlayersOfOneMachineFightEachOthersUploadedTeams)
{
    saveArenaLineUp("1;1002");
    arena->firstCollectData(true);
    settle();
    VZRoleAttribute* attributes = hub->getPlayerDataByID("1002")->getRoleAttribute();
    // The sum of own and equipment defence is what the upload carries. The doubling happens when
    // the team is read as an enemy, so the expected value below is twice this one.
    const int defence = attributes->getRoleAttrValueByType(1) + attributes->getEquipAttrValueByType(1);

    // The second player signs in on the same save. The first player's upload is then the opponent
    // the server can offer.
    InterfaceManager::loginSucc(true, "{\"token\":\"t-2\",\"unid\":\"second\",\"nick_name\":\"Bo\"}");
    settle();
    match(1);
    EXPECT_EQ("Ann \"A\"", arena->getEnemyTeam().name);
    EXPECT_EQ("1002", arena->getEnemyBattleHeroIdByOrder(1));
    EXPECT_EQ(defence * 2, arena->getEnemeyBattleAttrValueByType("1002", 1));
    EXPECT_EQ(hub->getPlayerDataByID("1002")->getCombat(), arena->getEnemyTeam().fightNum);

    // The battle's enemy takes the uploaded numbers through the hook entry.
    VZRoleAttribute enemy;
    // An enemy built for the battle must show the same defence and life as the arena's getters, or
    // the fight would run with other numbers than the match showed.
    enemy.initArenaEnemyWith("1002");
    EXPECT_EQ(defence * 2, enemy.getAttrDefense());
    EXPECT_EQ(arena->getEnemeyBattleAttrValueByType("1002", 2), enemy.getAttrLife());
    // The same save fights its own 1002 against the upload of it.
    EXPECT_EQ((std::vector<std::string>{"1002", "1002"}), ModesHooks::shared().arenaAllHeroIds());
}

TEST_F(ArenaProtocol, TheResultGrantsItsCoinsOnceAndShowsWhatWasGranted)
{
    listen("EVENT_ARENA_RESULT_END");
    match(1);
    const double coins = save->getVirNumber(6);
    // The reply names 50 coins while a win grants 5, so the checks can tell whose number was used:
    // the coins come from the local rule, the score of 7 from the reply.
    m_server.addFault(path("dopvpresult.json"), reply("{\"code\":1000,\"data\":{\"addCoin\":50,\"addScore\":7}}"));
    arena->arenaBattleResult(1);
    // Read before settle(): the coins are granted at once and do not wait for the server. The same
    // check after the reply shows that it adds nothing more.
    EXPECT_EQ(coins + 5, save->getVirNumber(6));
    EXPECT_TRUE(ui()->hasUIObject(313));
    EXPECT_FALSE(arena->isResultCountdownEnded());
    settle();
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_RESULT_END"}, m_posts);
    EXPECT_EQ(5, arena->getResultCoins());
    EXPECT_EQ(7, arena->getResultScore());
    EXPECT_EQ(coins + 5, save->getVirNumber(6));
    EXPECT_EQ(1u, targets("dopvpresult.json").size());
}

TEST_F(ArenaProtocol, AReplyAfterTheScreensOwnCountdownEndsNothingASecondTime)
{
    listen("EVENT_ARENA_RESULT_END");
    match(1);
    Fault slow = reply("{\"code\":1000,\"data\":{\"addCoin\":5,\"addScore\":9}}");
    // The reply has to arrive after endResultCountdown(), which plays the part of the screen's own
    // timer. That call returns true for the one who ends the count-down and false afterwards, so
    // the end event is posted once. The score of 9 comes too late, and the local -1 for a defeat
    // stays.
    slow.delayMs = 200;
    m_server.addFault(path("dopvpresult.json"), slow);
    arena->arenaBattleResult(2);
    EXPECT_TRUE(arena->endResultCountdown());
    settle();
    EXPECT_FALSE(arena->endResultCountdown());
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_RESULT_END"}, m_posts);
    EXPECT_EQ(-1, arena->getResultScore());
    EXPECT_EQ(2, arena->getResultCoins());
}

TEST_F(ArenaProtocol, DrawsAndFreeMatchesSettleLocallyWithoutAReport)
{
    // Result 1 is a win, 2 a defeat and 3 a draw. A draw settles locally even in a rated match of
    // state 1, and a free match of state 2 does so for a win and a defeat too. With no reply to
    // wait for, the count-down has ended as soon as arenaBattleResult returns.
    const struct {
        int state;
        int result;
        int coins;
        int score;
    } cases[] = {{1, 3, 3, 1}, {2, 1, 5, 3}, {2, 2, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        arena->setMatchingState(c.state);
        const double before = save->getVirNumber(6);
        arena->arenaBattleResult(c.result);
        EXPECT_EQ(before + c.coins, save->getVirNumber(6));
        EXPECT_EQ(c.coins, arena->getResultCoins());
        EXPECT_EQ(c.score, arena->getResultScore());
        EXPECT_TRUE(arena->isResultCountdownEnded());
        settle();
        ui()->removeUIByID(313);
    }
    EXPECT_TRUE(targets("dopvpresult.json").empty());
}

TEST_F(ArenaProtocol, RankListsShowThePeriodOfThePhaseAndKeepOnlyASaneReward)
{
    AccountServer::Player me;
    me.name = "Me";
    me.location = "FR";
    me.rangeScore = 10;
    m_server.putPlayer("player 1.\xC3\xA9", me);
    AccountServer::Player other;
    other.name = "Top";
    other.location = "../x";
    other.rangeScore = 30;
    other.fightNum = 77;
    m_server.putPlayer("top", other);
    // Two of these entries survive, 1,6,50 and 2,1004,1. The others fall out for a second field of
    // 99999, a third field that is far too large or negative, a first field of 3, or no fields at
    // all. One bad entry does not discard the list.
    m_server.setLastReward("1,6,50;1,99999,5;1,6,999999999;2,1004,1;garbage;1,6,-3;3,6,1");
    listen("EVENT_ARENA_RANK_UPDATA");

    arena->setOpenArenaType(1);
    // The second call comes while the first is still pending and is dropped, not queued, so the
    // event below carries type 2.
    arena->getArenaRankData(2);
    arena->getArenaRankData(1);
    settle();
    EXPECT_EQ(1u, targets("pvpupgraderangelist.json").size());
    EXPECT_TRUE(targets("pvpcountryrangelist.json").empty()) << "one rank request at a time";
    ASSERT_EQ(2u, arena->getArenaRankData()->count());
    auto* top = static_cast<ArenaRankData*>(arena->getArenaRankData()->objectAtIndex(0));
    EXPECT_EQ(1, top->getRank());
    EXPECT_EQ("Top", top->getName());
    EXPECT_EQ("US.png", top->getIcon()) << "a country code that is no plain file name";
    EXPECT_EQ(77, top->getFightNum());
    EXPECT_EQ(30, top->getScore());
    // The ranks follow the score: 30 for the other player puts the own 10 in second place.
    EXPECT_EQ(2, arena->getMeRankData()->getRank());
    EXPECT_EQ("FR.png", arena->getMeRankData()->getIcon());
    EXPECT_EQ("1,6,50;2,1004,1", arena->getRewardList());
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_RANK_UPDATA:2"}, m_posts);

    // Outside the world phase the world list shows the last period; the country board its countries.
    m_server.addFault(path("pvpupgraderangelist.json"),
                      reply("{\"code\":1000,\"data\":{\"now\":{\"weekIdx\":202605,\"pvpLboard\":[{}]},"
                            "\"last\":{\"weekIdx\":202604,\"pvpLboard\":[],\"me\":{\"rank\":4}}}}"));
    // The reply has one row under now and none under last, so a count of 0 proves that the last
    // period was used, as does the own rank of 4.
    arena->setOpenArenaType(0);
    arena->getArenaRankData(2);
    settle();
    EXPECT_EQ(0u, arena->getArenaRankData()->count());
    EXPECT_EQ(4, arena->getMeRankData()->getRank());
    EXPECT_EQ("", arena->getRewardList());
    arena->getArenaRankData(3);
    settle();
    ASSERT_EQ(2u, arena->getArenaRankData()->count());
    auto* country = static_cast<ArenaRankData*>(arena->getArenaRankData()->objectAtIndex(0));
    // The name keeps the raw country text, but the icon falls back to US.png because the code
    // would otherwise become part of a file path.
    EXPECT_EQ("../x", country->getName());
    EXPECT_EQ("US.png", country->getIcon());
    EXPECT_EQ("FR", arena->getMeRankData()->getName());
    EXPECT_EQ("Me", arena->getMeLastRankData()->getName());

    // Type 4 has no list, so no request may be left pending.
    arena->getArenaRankData(4);
    EXPECT_EQ(0u, arena->pendingRequestCount());
}

TEST_F(ArenaProtocol, TheLogNamesRequestsButNeverThePlayerOrTheToken)
{
    Log::sharedLog()->setLogLevel(1, 1);
    // The capture must start before the first request, or its log line would be missed.
    testing::internal::CaptureStderr();
    saveArenaLineUp("1;1002");
    arena->startArenaMain();
    arena->firstCollectData(true);
    settle();
    match(1);
    const std::string token = arena->getBattleToken();
    // The result request fails on purpose: it carries the token and the player id, and an error
    // line is where a full target could most easily end up in the log.
    m_server.addFault(path("dopvpresult.json"), httpError(500));
    arena->arenaBattleResult(1);
    settle();
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_NE(std::string::npos, written.find("ArenaManager: request pvpinfo.json"));
    EXPECT_NE(std::string::npos, written.find("ArenaManager: dopvpresult.json answered with an HTTP error (status 500)"));
    // An empty token would be found at position 0 of any text, so it is ruled out before the
    // search. The id is searched for in its plain and its encoded form.
    ASSERT_FALSE(token.empty());
    for (const std::string& secret : {std::string("player 1"), std::string("player%201"), token}) {
        EXPECT_EQ(std::string::npos, written.find(secret)) << secret;
    }
}

TEST_F(ArenaProtocol, TheMatchRequestAloneHasShortTimeOuts)
{
    Fault slow = reply("");
    // The delay must be longer than the read time-out of a match request and shorter than the 8
    // seconds of waiting below. With the general 60 seconds the reply would still be accepted
    // after 5.6 seconds, and the failure event would not come.
    slow.delayMs = 5600;
    listen("EVENT_ARENA_MATCHING_ENEMY_STATE");
    m_server.addFault(path("loadpvpbyrandom.json"), slow);
    arena->setMatchingState(1);
    // Started by hand instead of through match(), because this wait needs its own limit.
    arena->startArenaBattle(true);
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [this] { return arena->pendingRequestCount() == 0; }, 8.0));
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_MATCHING_ENEMY_STATE:匹配出错"}, m_posts);
    // The client is shared, so the short time-out must not stay behind for the requests that
    // follow.
    EXPECT_EQ(60.0f, engine::HttpClient::getInstance()->getTimeoutForRead());
}

} // namespace
