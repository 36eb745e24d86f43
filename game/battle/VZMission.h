#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Layer.h"
#include "game/data/BattleAttrPercent.h"

#include <string>

namespace engine {
class Set;
}

class VZHero;
class VZMissionManager;

// The battle layer: the one layer of a battle on the root scene. It owns the battle state, loads
// the mission's records and queues the battle's textures while the loading screen runs, builds
// the map, the heroes and the obstacles when loading ends and forwards the root scene's tick to
// the battle state while the battle runs. It also pauses the battle for the result screens and
// revives the heroes after a fail. At most one exists at a time (currentMission()).
class VZMission : public engine::Layer, public BattleAttrPercent {
public:
    static VZMission* create();
    // The battle layer of the running battle, or nothing.
    static VZMission* currentMission();

    VZMission();
    ~VZMission() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // While set the tick is not forwarded; actions keep running.
    virtual bool getStopGame() const { return m_stopGame; }
    virtual void setStopGame(bool stop) { m_stopGame = stop; }
    virtual const std::string& getMissionID() const { return m_missionId; }
    virtual void setMissionID(const std::string& missionId) { m_missionId = missionId; }
    // The texture of the map's shared image batch (the map record's resource).
    virtual const std::string& getMapBatch() const { return m_mapBatch; }
    virtual void setMapBatch(const std::string& batch) { m_mapBatch = batch; }
    virtual VZMissionManager* getMissionManager() const { return m_manager; }
    virtual void setMissionManager(VZMissionManager* manager);

    // Reads the mission and its map, queues their textures on the loading screen; the next floor
    // of a tower run (loading status 9 or 11) keeps this layer with a new battle state instead.
    void initWithID(const std::string& missionId, int loadingStatus);
    // Builds the map, the team and the obstacles, opens the HUD and starts the battle: once per
    // battle, whichever of its callers comes first.
    void startMission();
    // The co-op client's start: the map, the music and the HUD; the heroes come from the host.
    void startBleutoothMission();
    void tick(float dt);
    // Level 1 and above stop every running action and the tick, 2 also the sounds, 3 the touches.
    void pauseWar(int level);
    // Revives the team after a fail where the steered hero stood.
    void reLife();
    // One hero of the player's side at a point of the map's main layer.
    VZHero* addHero(const std::string& roleId, const engine::Point& position, int uniqueId);
    // Whether the battle has been started.
    bool isStarted() const { return m_running; }

    bool hasMissionManager() const override;
    bool hasMissionData() const override;
    int getEndModeAttrPer(int type) const override;

private:
    void initAllData();
    void preLoadRes();
    void initPartner();
    void addPartners();
    void addObstacles();
    void buildMap();
    void clearMap();
    void openHud();

    VZMissionManager* m_manager = nullptr;
    std::string m_missionId;
    std::string m_mapBatch;
    engine::Set* m_pausedTargets = nullptr;
    bool m_stopGame = false;
    bool m_running = false;
};
