#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"
#include "game/common/HTTPManagerDelegate.h"
#include "game/modes/arena/ArenaRankData.h"
#include "game/modes/arena/ArenaReply.h"
#include "game/modes/arena/ArenaTeam.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class HTTPManager;

// The client side of the asynchronous arena: the phase and open times, the kind of match, both
// teams with the opponent's battle values, the rank lists, the daily turns, and every request to
// the account server (docs/arena.md). One process-wide object, created on first use.
class ArenaManager : public engine::Ref, public HTTPManagerDelegate {
public:
    static ArenaManager* getInstance();

    // Match kinds: 0 none yet, 1 promotion, 2 free, 3 world. Phases: -1 closed or unknown,
    // 0 promotion, 1 world.
    QV_PROPERTY(int, MatchingState)
    QV_PROPERTY(int, OpenArenaType)
    QV_PROPERTY_RETAIN(engine::Array, ArenaRankData)
    QV_PROPERTY_RETAIN(ArenaRankData, MeRankData)
    QV_PROPERTY_RETAIN(ArenaRankData, MeLastRankData)
    QV_PROPERTY(std::string, RewardList)
    // The own slot (1 to 3) the hero selection fills.
    QV_PROPERTY(int, MeChooseBattleHeroIdx)

public:
    // ---- flow

    // Unlock and remote switch, then the pvpinfo request; true when it went.
    bool startArenaMain();
    // Forgets the pvpinfo request so that its reply opens nothing; true when one was pending.
    bool stopArenaMain();
    bool isArenaMain() const;
    void startArenaMatching(bool showScreen);
    void startArenaBattle(bool firstAttempt);
    void onMatchingBattle();
    // 1 win, 2 loss, 3 draw: grants the coins, opens the result screen, reports the outcome.
    void arenaBattleResult(int result);
    // Uploads the player's team; without force only until an upload succeeded once.
    void firstCollectData(bool force);
    void getArenaRankData(int type);
    void startArenaRank();
    void startArenaShop();
    // The shop's goods ("Arena_ShopConfig"), cached for the process once read.
    const std::string& getShopConfig() const { return m_shopConfig; }
    void setShopConfig(const std::string& config) { m_shopConfig = config; }
    // Account-server requests still waiting for their reply.
    size_t pendingRequestCount() const { return m_pending.size(); }

    // ---- the result screen (UI 313)

    // The coins granted for the last battle and its score change, as the screen shows them.
    int getResultCoins() const { return m_resultCoins; }
    int getResultScore() const { return m_resultScore; }
    // Ends the result screen's count-down; true only the first time per battle, so that the
    // server's reply and the screen's own 3-second count-down end it once between them. The
    // first end posts "EVENT_ARENA_RESULT_END".
    bool endResultCountdown();
    bool isResultCountdownEnded() const { return m_resultEnded; }

    // ---- teams

    void updataMeBattleData();
    bool isHaveMeHero() const;
    std::string getMeBattleHeroIdByOrder(int order) const;
    std::string getEnemyBattleHeroIdByOrder(int order) const;
    std::vector<std::string> getAllBattleHeroId() const;
    // The enemy hero's battle value of type 0 attack, 1 defence, 2 life, 3 crit; 0 otherwise.
    int getEnemeyBattleAttrValueByType(const std::string& heroId, int type) const;
    const ArenaTeam& getMeTeam() const { return m_meTeam; }
    const ArenaTeam& getEnemyTeam() const { return m_enemyTeam; }
    engine::Dictionary* getArenaInfo() const { return m_arenaInfo; }
    bool isWorldQualified() const { return m_worldQualified; }
    // The period index (year x 100 + week) of the last finished period; -1 before a rank reply.
    int getWeekIdxLast() const { return m_weekIdxLast; }
    const std::string& getBattleToken() const { return m_battleToken; }

    // ---- phase, turns and texts

    bool isOpenPromition() const { return m_OpenArenaType == 0; }
    bool isOpenWorld() const { return m_OpenArenaType == 1; }
    // A new calendar day since lastResetTime tops the turns up to 10 and restarts the buy count.
    bool resetArenaTrunInfo(long long lastResetTime);
    std::string getOpenSurplusTime() const;
    std::string getArenaDate(const std::string& label, bool last) const;

    // Upper bounds of an opponent's uploaded values (each battle value, the team power).
    static constexpr int kMaxEnemyValue = 1000000;
    static constexpr int kMaxEnemyFightNum = 100000000;

    void onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) override;
    void onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response) override;

private:
    // A request in flight: its client, the reply handler's path and the matching marker.
    struct Pending {
        HTTPManager* http = nullptr;
        std::string path;
        std::string marker;
    };
    using Query = std::vector<std::pair<std::string, std::string>>;

    ArenaManager();
    ~ArenaManager() override;

    std::string send(const std::string& path, const Query& query, const std::string& marker = "",
                     float timeoutSeconds = 0);
    void onReply(engine::HttpResponse* response);
    void dispatch(const Pending& pending, const std::string& tag, int status, const std::string& body);

    void arenaMainCallBack(const std::string& tag, const ArenaReply& reply);
    void arenaMatchingDataCallBack(const std::string& marker, const ArenaReply& reply);
    void collectDataCallBack(const ArenaReply& reply);
    void arenaBattleDataCallBack(const ArenaReply& reply);
    void arenaBattleRusultCallBack(const ArenaReply& reply);
    void arenaRankCallBack(int type, const ArenaReply& reply);

    void setOpenTimes(const rapidjson::Value& data);
    void chooseDayStamp();
    void setDayStamp(long long seconds);
    bool fillEnemySlots(const std::string& battleInfo);
    void grantResultCoins(int coins, int score);
    // The line-up's (slot, hero) pairs that name a slot 1 to 3 and an owned hero, in order.
    // The upload's "battle_info" of the saved line-up; fightNum gets the kept heroes' power.
    std::string battleInfoText(long long& fightNum) const;
    std::vector<std::pair<int, std::string>> keptLineUp(const std::string& heros) const;

    engine::Dictionary* m_arenaInfo;
    ArenaTeam m_meTeam;
    ArenaTeam m_enemyTeam;
    bool m_rankRequestBusy = false;
    std::string m_shopConfig;
    std::string m_targetUnid;
    std::string m_battleToken;
    int m_weekIdxNow = -1;
    int m_weekIdxLast = -1;
    bool m_worldQualified = false;
    int m_rankType = 0;
    int m_rematchCount = 0;
    std::string m_pendingMainRequest;
    std::string m_appId;
    int m_resultCoins = 0;
    int m_resultScore = 0;
    bool m_resultEnded = true;
    int m_requestSerial = 0;
    std::map<std::string, Pending> m_pending;
};
