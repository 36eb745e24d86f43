#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class ItemData;
class VZHit;
class VZRoleBase;
class VZMap;
class VZMissionData;
class VZRole;

// The state of one battle. Its hit resolution (`hit`) is the battle's own; the rest is a
// temporary stand-in until the battle step loop exists: a step ticks the roles and projectiles,
// takes out the queued ones and empties the step's sounds (no triggers, waves, camera or pickups);
// the end of a battle is only recorded; the world frame-rate change and the exit are kept. It holds
// what the roles read and write: the map and mission record, the role lists and removal queues, the
// steered hero, the sounds of the step, the dropped items and the combo counter, and answers the
// roles' target queries.
class VZMissionManager : public engine::Ref {
public:
    VZMissionManager();
    ~VZMissionManager() override;

    // One battle step of dt seconds.
    void step(float dt);
    // The roles of the other side whose body the attack of `attacker` (a role or a projectile)
    // overlaps, farthest first; each takes its hurt reaction, and `handled` becomes true when one
    // of them played a knock-back.
    virtual engine::Array* hit(VZRoleBase* attacker, VZHit* hit, bool& handled, engine::Array* excluded);
    static bool isAttack(const VZRoleBase* shapeOwner, const VZRoleBase* target);

    // Target queries, by x distance.
    VZRole* getFarestHero() const;
    VZRole* nearestRole(const VZRole* role, bool enemySide, bool aheadOnly) const;
    VZRole* randomRole(bool enemySide) const;
    // Side 0 the partners, 101 the obstacles, any other the enemies.
    VZRole* lifeLeastRole(int side) const;
    engine::Array* rolesByType(bool enemySide) const;

    // Ends of the battle: recorded only (1 won, 2 lost), once.
    void missionWin();
    void missionFailed();
    int getResult() const { return m_result; }
    bool allEnemyDead() const;
    bool isMissionEnd() const;
    void switchHero();
    // The wave number of an end-mode battle.
    int getWaveNumber() const { return 0; }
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
    void clearRemoveItem();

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
    int m_result = 0;
};
