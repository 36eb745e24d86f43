#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class ItemData;
class VZMap;
class VZMissionData;
class VZRole;

// Temporary stand-in until the battle step loop exists: steps counted, the world frame-rate
// change and the exit kept, and the state the roles read and write: the map and mission record,
// the role lists and their removal queues, the steered hero, the sounds of the current step, the
// dropped items and the combo counter.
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
    virtual engine::Array* getArrayRoles() const { return m_arrayRoles; }
    virtual engine::Array* getArrayPartner() const { return m_arrayPartner; }
    virtual engine::Array* getArrayEnemy() const { return m_arrayEnemy; }
    virtual engine::Array* getArrayRemote() const { return m_arrayRemote; }
    virtual engine::Array* getArrayObstacles() const { return m_arrayObstacles; }
    virtual engine::Array* getArrayDropItems() const { return m_arrayDropItems; }
    virtual engine::Array* getArrayPartnerRemove() const { return m_arrayPartnerRemove; }
    virtual engine::Array* getArrayEnemyRemove() const { return m_arrayEnemyRemove; }
    virtual engine::Array* getArrayRemoteRemove() const { return m_arrayRemoteRemove; }
    virtual engine::Array* getArrayObstaclesRemove() const { return m_arrayObstaclesRemove; }
    virtual VZRole* getHero() const { return m_hero; }
    virtual void setHero(VZRole* hero);
    // Sound path -> plays in the current step.
    virtual engine::Dictionary* getDicCurrentSounds() const { return m_dicCurrentSounds; }
    // Item id -> BackPackItemData, the amounts dropped in this battle summed per id.
    virtual engine::Dictionary* getDicDropItems() const { return m_dicDropItems; }
    virtual int getAttackCount() const { return m_attackCount; }
    virtual void setAttackCount(int count) { m_attackCount = count; }
    virtual float getAttackTime() const { return m_attackTime; }
    virtual void setAttackTime(float seconds) { m_attackTime = seconds; }
    virtual bool getISFighting() const { return m_isFighting; }
    virtual void setISFighting(bool fighting) { m_isFighting = fighting; }
    virtual bool getISMissionEnd() const { return m_isMissionEnd; }
    virtual void setISMissionEnd(bool ended) { m_isMissionEnd = ended; }
    virtual engine::Point getCamera() const { return m_camera; }
    virtual void setCamera(const engine::Point& camera) { m_camera = camera; }

    void addDropItem(ItemData* item);

    int getStepCount() const { return m_stepCount; }
    bool isExited() const { return m_exited; }
    float getRoleFps() const { return m_roleFps; }

private:
    VZMap* m_map = nullptr;
    VZMissionData* m_missionData = nullptr;
    engine::Array* m_arrayRoles;
    engine::Array* m_arrayPartner;
    engine::Array* m_arrayEnemy;
    engine::Array* m_arrayRemote;
    engine::Array* m_arrayObstacles;
    engine::Array* m_arrayDropItems;
    engine::Array* m_arrayPartnerRemove;
    engine::Array* m_arrayEnemyRemove;
    engine::Array* m_arrayRemoteRemove;
    engine::Array* m_arrayObstaclesRemove;
    VZRole* m_hero = nullptr;
    engine::Dictionary* m_dicCurrentSounds;
    engine::Dictionary* m_dicDropItems;
    int m_attackCount = 0;
    float m_attackTime = 0;
    bool m_isFighting = false;
    bool m_isMissionEnd = false;
    engine::Point m_camera;
    int m_stepCount = 0;
    bool m_exited = false;
    float m_roleFps = 30.0f;
};
