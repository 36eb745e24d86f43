#pragma once

#include "engine/scene/Layer.h"
#include "game/common/EnumGameSceneStatus.h"

#include <string>

namespace engine {
class Scene;
}

class VZMission;

// The one root layer of the run: the scene-flow status machine, the per-frame tick of the whole
// game, the current battle layer, screen shake, world slow motion and the partner-interstitial
// timer. A status change is latched, torn down at the end of the next tick and rebuilt on the
// frame after.
class VZGameScene : public engine::Layer {
public:
    static VZGameScene* shareGameScene();
    // A new scene (tag 6) holding the root layer.
    static engine::Scene* scene();

    virtual int getLoadingStatus() const { return m_loadingStatus; }
    virtual void setLoadingStatus(int status) { m_loadingStatus = status; }
    virtual EnumGameSceneStatus getCurrentStatus() const { return m_currentStatus; }
    virtual void setCurrentStatus(EnumGameSceneStatus status) { m_currentStatus = status; }
    virtual int getModeIdx() const { return m_modeIdx; }
    virtual void setModeIdx(int index) { m_modeIdx = index; }

    bool init() override;
    void onExit() override;

    void setGameStatus(EnumGameSceneStatus status);
    void loadingEnd();
    void onStartFinish(engine::Ref* object);
    void runSharkAction(int level, float fps, float duration);
    void runWorldFpsChange(int level, float fps, float duration);
    void resetAdTime();
    bool checkToShowAd();

    void tick(float dt);
    void replaceGameScene(float dt);

    VZMission* getMission() const { return m_mission; }
    int getShakeLevel() const { return m_shakeLevel; }
    float getWorldFps() const { return m_worldFps; }
    float getAdTimer() const { return m_adTimer; }
    bool isStatusChanged() const { return m_statusChanged; }

    // The loading status each scene-flow status opens the loading screen with.
    static int loadingStatusFor(EnumGameSceneStatus status);

private:
    VZGameScene();
    ~VZGameScene() override;

    void enterCity();
    void enterMission();
    void enterChooseBattle();
    void enterBluetoothControll();
    void enterGuideFirst();
    void enterTowerMission();
    void enterTowerNext();
    void enterSeasonMission();
    void enterSeasonNext();
    void cleanResCache();
    void onSharkActionEnd(engine::Ref* sender);

    void createMission();
    void openLoading(int loadingStatus);
    void enterBattle(const std::string& missionId, int loadingStatus, bool newLayer);
    std::string currentMissionOrTrial() const;
    void loadingEndCity();
    void loadingEndChooseBattle();
    void loadingEndBluetooth();

    int m_loadingStatus = 0;
    EnumGameSceneStatus m_currentStatus = kGameSceneStatusNone;
    int m_modeIdx = 0;
    VZMission* m_mission = nullptr;
    int m_shakeLevel = 0;
    std::string m_missionId;
    float m_worldFps = 30;
    float m_slowTime = 0;
    float m_normalFps = 30;
    float m_frameAcc = 0;
    float m_adTimer = 0;
    bool m_statusChanged = false;
};
