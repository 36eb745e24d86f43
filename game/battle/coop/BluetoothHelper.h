#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

#include <string>

class PeerMessage;
class PlayerData;

// The co-op link inside the game: its flags, every message as one JSON text and back, the
// dispatch of received texts and the start hand-shake of a co-op battle. The peer is outside
// input: a text that does not parse, comes from the wrong side or lacks a key its receiver reads
// is logged and dropped.
class BluetoothHelper : public engine::Ref {
public:
    static BluetoothHelper* share();

    QV_PROPERTY(bool, BlueHostLoadComplete)
    QV_PROPERTY(bool, CltSelCmp)
    QV_PROPERTY(bool, HostSelCmp)
    QV_PROPERTY(int, Life)
    QV_PROPERTY(int, Crit)
    QV_PROPERTY(int, Attack)
    QV_PROPERTY(int, Defence)
    QV_PROPERTY(bool, ClientStart)
    QV_PROPERTY(bool, ConnectBluetooth)

public:
    void init();
    // The hero id the client last reported; empty until it has.
    const std::string& getPeerHeroId() const { return m_peerHeroId; }

    void sendBluetoothData(const std::string& text);
    void receiveBluetoothData(const char* text);
    void blueConnetScuess();
    void disConnetScuess();

    void enterSelectRole();
    void enterMainCity();
    void addRole(const std::string& roleId, int uniqueNumber, int life, int roleType, const engine::Point& position,
                 bool appear);
    void setLockWidth(float width);
    void setGameEffect(int effect);
    void setGameDrop(const std::string& itemIds, const std::string& counts);
    void clientstartedGame();
    void hostGame();
    void onBluetoothAction(engine::Ref* code);

    void clientCreateMissionData(const std::string& missionId);
    // The last owned hero of the line-up of the current mission type (the saved one when the hub
    // holds none); the first owned hero when the line-up holds none of them; none without heroes.
    PlayerData* clientGetPlayerData();
    void setStopGame(bool stop);
    // The host's battle starts once it has loaded and the client has started, in either order:
    // whichever comes second calls this.
    void startHostBattle();

private:
    BluetoothHelper();
    ~BluetoothHelper() override;

    void postUserAction(engine::Dictionary* message);
    void postHeroRoleAttr(engine::Dictionary* message);
    void postLockWidth(engine::Dictionary* message);
    void postAddRole(engine::Dictionary* message);
    void postRoleStatus(engine::Dictionary* message);
    void postRolePos(engine::Dictionary* message);
    void postRoleFlipX(engine::Dictionary* message);
    void postGameEffect(engine::Dictionary* message);
    void postRoleLife(engine::Dictionary* message);
    void postRoleAIMoveTo(engine::Dictionary* message);
    void clientEnterGame(engine::Dictionary* message);
    void postGameDrop(engine::Dictionary* message);
    void postEnterMainCity(engine::Dictionary* message);
    void postEnterSelectRole(engine::Dictionary* message);
    void postPauseGame(engine::Dictionary* message);
    void postResumeGame(engine::Dictionary* message);
    void postClientstartedGame(engine::Dictionary* message);
    void postEndGame(engine::Dictionary* message);

    enum class PeerHero { Unreadable, Unseatable, Seated };
    // The client's hero and its four values, from STARTG or SLTR: taken when this host can seat
    // it; a hero it cannot seat empties the second seat; a message that cannot be read changes
    // nothing.
    PeerHero readPeerHero(PeerMessage& peer, const char* marker);
    std::string m_peerHeroId;
};
