#pragma once

#include "engine/base/Ref.h"

class VZMap;
class VZMissionData;

// Temporary stand-in until the battle step loop exists: steps counted, the world frame-rate
// change and the exit kept, the battle's map and mission record held for the battle engine.
class VZMissionManager : public engine::Ref {
public:
    VZMissionManager();
    ~VZMissionManager() override;

    void step();
    void exitMission();
    void runWorldFpsChange(float fps, float duration);

    // The map is the battle layer's child; the manager only points at it.
    virtual VZMap* getMap() const { return m_map; }
    virtual void setMap(VZMap* map) { m_map = map; }
    virtual VZMissionData* getMissionData() const { return m_missionData; }
    virtual void setMissionData(VZMissionData* mission);

    int getStepCount() const { return m_stepCount; }
    bool isExited() const { return m_exited; }
    float getRoleFps() const { return m_roleFps; }

private:
    VZMap* m_map = nullptr;
    VZMissionData* m_missionData = nullptr;
    int m_stepCount = 0;
    bool m_exited = false;
    float m_roleFps = 30.0f;
};
