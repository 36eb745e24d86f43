#pragma once

#include "engine/scene/Layer.h"

#include <string>

class VZMissionManager;

// Temporary stand-in until the battle layer exists: the battle layer of the current battle
// with the operations the root scene and the loading screens call. Loading reads the mission
// record and the map batch name and queues no image; starting builds the battle map and opens
// the battle HUD (UI 0).
class VZMission : public engine::Layer {
public:
    static VZMission* create();
    // The battle layer made last, or nothing before the first.
    static VZMission* currentMission();

    VZMission();
    ~VZMission() override;
    bool init() override;

    void initWithID(const std::string& missionId, int loadingStatus);
    void startMission();
    void startBleutoothMission();
    void tick(float dt);
    virtual VZMissionManager* getMissionManager() const { return m_manager; }
    // The texture of the map's shared image batch (the map record's resource).
    virtual const std::string& getMapBatch() const { return m_mapBatch; }
    virtual void setMapBatch(const std::string& batch) { m_mapBatch = batch; }
    void setStopGame(bool stop) { m_stopGame = stop; }
    bool getStopGame() const { return m_stopGame; }
    void reLife();

    const std::string& getLoadedMissionId() const { return m_missionId; }
    int getLoadCount() const { return m_loadCount; }
    bool isStarted() const { return m_started; }

private:
    VZMissionManager* m_manager = nullptr;
    std::string m_missionId;
    std::string m_mapBatch;
    int m_loadCount = 0;
    bool m_started = false;
    bool m_stopGame = false;
};
