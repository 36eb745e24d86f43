#pragma once

#include "tools/servers/StubServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qvserver {

// Stand-in of the account server's arena interface: GET requests under "/AccountServer/" whose
// query names the player by "unid"; every reply is {"code", "codeValue", "data"}, code 1000 on
// success. Uploaded teams are kept per player, so that two players of one machine meet each
// other's teams; a match hands out a token that the result must send back. The phase comes from
// setPhase; replies are in docs/servers.md.
class AccountServer : public StubServer {
public:
    static constexpr int kDefaultPort = 8080;
    static constexpr const char* kPrefix = "/AccountServer/";
    static constexpr int kOk = 1000;
    static constexpr int kBadRequest = 1001;
    static constexpr int kBadToken = 1002;

    // A player as the server knows him.
    struct Player {
        std::string name;
        std::string location = "US";
        std::string battleInfo;
        long long fightNum = 0;
        long long rangeScore = 0;
    };

    AccountServer();
    ~AccountServer() override;

    // -1 closed, 0 promotion phase, 1 world phase (the default 0); the phase times are laid round
    // the server's clock, which setNow fixes (0: the system clock).
    void setPhase(int phase);
    void setNow(long long seconds);
    void setWorldQualified(bool qualified);
    // Puts a player as an upload would; the next matches draw among the uploaded players.
    void putPlayer(const std::string& unid, const Player& player);
    bool player(const std::string& unid, Player& out) const;
    // The reward text of the last finished period ("reward" of the rank lists).
    void setLastReward(const std::string& reward);

private:
    struct Match {
        std::string token;
        std::string target;
    };

    Reply pvpInfo(const ReceivedRequest& request);
    Reply findObject(const ReceivedRequest& request);
    Reply upload(const ReceivedRequest& request);
    Reply loadOpponent(const ReceivedRequest& request, bool withToken);
    Reply result(const ReceivedRequest& request);
    Reply rankList(const ReceivedRequest& request, int type);
    long long now() const;
    std::string newToken();

    mutable std::mutex m_mutex;
    std::map<std::string, Player> m_players;
    std::map<std::string, Match> m_matches;
    int m_phase = 0;
    long long m_now = 0;
    bool m_worldQualified = true;
    std::string m_lastReward;
    unsigned m_drawn = 0;
};

} // namespace qvserver
