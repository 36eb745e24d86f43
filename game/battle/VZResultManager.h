#pragma once

#include "engine/base/Ref.h"
#include "game/common/EndlessChestLocalData.h"

#include <string>
#include <vector>

class UIObject;
class VZMissionData;

// The settlement of a battle whose end has been decided: the result state and battle time, the
// analytics event, the interstitial, the progress and rewards of the mission type (or the towers'
// and the arena's own bookkeeping) and the screen that follows. It is also the one way back from
// a battle to the city. A singleton, made on first use.
class VZResultManager : public engine::Ref {
public:
    static VZResultManager* shareManager();
    virtual bool init();

    // 1 win, 2 failed, 3 drawn: the last settled battle.
    virtual int getResultState() const { return m_resultState; }
    virtual void setResultState(int state) { m_resultState = state; }
    // The arena battle's time in seconds (0 outside the arena).
    virtual float getBattleTime() const { return m_battleTime; }
    virtual void setBattleTime(float seconds) { m_battleTime = seconds; }

    void showWin();
    void showFailed();
    void showDrawn();
    void returnMainCity();
    // The drops of the battle reach the save: each once.
    void pickupDropItems();
    void reGameDeadNum() { m_deadNum = 0; }
    // A new battle starts: nothing of the last one's outcome carries over.
    void resetBattle();

    // What the win screen shows of the last win: whether it passed the player's progress (or the
    // tutorial's mission) for the first time, and the world boss level (0 for none).
    bool getFirstPass() const { return m_firstPass; }
    int getBossLevel() const { return m_bossLevel; }
    bool getMissionAdvanced() const { return m_missionAdvanced; }
    bool getPickUpOnReturn() const { return m_pickUpOnReturn; }

private:
    VZResultManager();
    ~VZResultManager() override;

    // The common start of a win or a fail.
    void settle(bool won, VZMissionData* mission);
    void showNormalWin();
    void openWinScreen();
    void showAd(bool afterWin);
    void trankMissionEvent(VZMissionData* mission, int result);
    void trankChestEvent(VZMissionData* mission, const std::vector<EndlessChestLocalData>& chests);
    void endTowerSaveScore(bool won, int mode);
    void endTowerSuccessed(int mode);
    void endTowerFaied(int mode);
    void saveTowerLineUp(int mode);
    void offerGiftAfterLoss();
    UIObject* parkScreen(int uiId);

    int m_resultState = 0;
    float m_battleTime = 0;
    bool m_missionAdvanced = false;
    int m_deadNum = 0;
    bool m_pickUpOnReturn = false;
    bool m_firstPass = false;
    int m_bossLevel = 0;
};
