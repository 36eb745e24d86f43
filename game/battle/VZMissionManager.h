#pragma once

#include "engine/base/Ref.h"

class VZMap;

// Temporary stand-in until the battle engine exists: steps counted, the world frame-rate change
// and the exit kept, one empty map.
class VZMissionManager : public engine::Ref {
public:
    VZMissionManager();
    ~VZMissionManager() override;

    void step();
    void exitMission();
    void runWorldFpsChange(float fps, float duration);
    VZMap* getMap() const { return m_map; }

    int getStepCount() const { return m_stepCount; }
    bool isExited() const { return m_exited; }
    float getRoleFps() const { return m_roleFps; }

private:
    VZMap* m_map;
    int m_stepCount = 0;
    bool m_exited = false;
    float m_roleFps = 30.0f;
};
