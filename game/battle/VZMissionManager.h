#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "game/common/EndlessChestLocalData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
}

class FightControlLayer;
class ItemData;
class VZHit;
class VZRoleBase;
class VZMap;
class VZMissionData;
class VZMonsterGroupData;
class VZRole;
class VZTriggerData;

// The state of one battle and its step. Each world step checks the wave triggers against the
// farthest hero, spawns the active trigger's monster groups one after another, ticks the roles,
// projectiles and map, lets the heroes pick up drops, takes out what was queued for removal, keeps
// the combo counter and notices the loss of the whole team. It decides the end (win, fail, arena
// draw) with its end effects and hands over to the settlement after a fixed delay; it also runs
// the arena's one-against-one flow, the tower chests of a won floor and the trial hero's offer.
// Roles, projectiles and the HUD read and change it through its accessors.
class VZMissionManager : public engine::Ref {
public:
    static VZMissionManager* create();

    VZMissionManager();
    ~VZMissionManager() override;
    virtual bool init();

    // One battle step of dt seconds.
    virtual void tick(float dt);
    // The roles of the other side whose body the attack of `attacker` (a role or a projectile)
    // overlaps, farthest first; each takes its hurt reaction, and `handled` becomes true when one
    // of them played a knock-back.
    virtual engine::Array* hit(VZRoleBase* attacker, VZHit* hit, bool& handled, engine::Array* excluded);
    static bool isAttack(const VZRoleBase* shapeOwner, const VZRoleBase* target);

    virtual engine::Array* getArrayRoles() const { return m_arrayRoles; }
    virtual engine::Array* getArrayPartner() const { return m_arrayPartner; }
    virtual engine::Array* getArrayEnemy() const { return m_arrayEnemy; }
    virtual engine::Array* getArrayRemote() const { return m_arrayRemote; }
    virtual engine::Array* getArrayObstacles() const { return m_arrayObstacles; }
    virtual engine::Array* getArrayDropItems() const { return m_arrayDropItems; }
    virtual float getBrushLeft() const { return m_brushLeft; }
    virtual void setBrushLeft(float x) { m_brushLeft = x; }
    virtual float getBrushRight() const { return m_brushRight; }
    virtual void setBrushRight(float x) { m_brushRight = x; }
    virtual engine::Array* getArrayPartnerRemove() const { return m_arrayPartnerRemove; }
    virtual engine::Array* getArrayEnemyRemove() const { return m_arrayEnemyRemove; }
    virtual engine::Array* getArrayRemoteRemove() const { return m_arrayRemoteRemove; }
    virtual engine::Array* getArrayObstaclesRemove() const { return m_arrayObstaclesRemove; }
    virtual VZRole* getHero() const { return m_hero; }
    virtual void setHero(VZRole* hero);
    // The co-op partner's hero on the host, steered by the client's presses.
    virtual VZRole* getBluetoothHero() const { return m_bluetoothHero; }
    virtual void setBluetoothHero(VZRole* hero);
    // The map is the battle layer's child; the manager only points at it.
    virtual VZMap* getMap() const { return m_map; }
    virtual void setMap(VZMap* map) { m_map = map; }
    virtual VZMissionData* getMissionData() const { return m_missionData; }
    virtual void setMissionData(VZMissionData* mission);
    virtual VZMonsterGroupData* getCurrentMonsterGroup() const { return m_currentMonsterGroup; }
    virtual void setCurrentMonsterGroup(VZMonsterGroupData* group) { m_currentMonsterGroup = group; }
    virtual VZTriggerData* getCurrentTrigger() const { return m_currentTrigger; }
    virtual void setCurrentTrigger(VZTriggerData* trigger) { m_currentTrigger = trigger; }
    // Sound path -> plays in the current step.
    virtual engine::Dictionary* getDicCurrentSounds() const { return m_dicCurrentSounds; }
    // Item id -> BackPackItemData, the amounts dropped in this battle summed per id.
    virtual engine::Dictionary* getDicDropItems() const { return m_dicDropItems; }
    virtual bool getISFighting() const { return m_isFighting; }
    virtual void setISFighting(bool fighting) { m_isFighting = fighting; }
    virtual bool getISMissionEnd() const { return m_isMissionEnd; }
    virtual void setISMissionEnd(bool ended) { m_isMissionEnd = ended; }
    // While its x is 0 the camera follows the heroes; the role that ends the battle sets it.
    virtual engine::Point getCamera() const { return m_camera; }
    virtual void setCamera(const engine::Point& camera) { m_camera = camera; }
    virtual int getAttackCount() const { return m_attackCount; }
    virtual void setAttackCount(int count) { m_attackCount = count; }
    virtual float getAttackTime() const { return m_attackTime; }
    virtual void setAttackTime(float seconds) { m_attackTime = seconds; }
    // The monster ids a stream group (type 6) has still to bring, in order.
    virtual std::vector<std::string> getRandomBursh() const { return m_randomBursh; }
    virtual void setRandomBursh(const std::vector<std::string>& ids) { m_randomBursh = ids; }
    virtual int getEndCurWarCoin() const { return m_endCurWarCoin; }
    virtual void setEndCurWarCoin(int coins) { m_endCurWarCoin = coins; }
    // The chests the last tower win dropped.
    virtual std::vector<EndlessChestLocalData> getListChest() const { return m_listChest; }

    // Waves.
    void judageTrigger();
    // Spawns the next group of the current trigger when it is due; true when one was spawned.
    bool judageNextGourp();
    void brushMonster(VZMonsterGroupData* group);
    void brushLeft(const std::string& monsterId);
    void brushRight(const std::string& monsterId);
    void brushPosition(const std::string& monsterId, float x);
    void onRandomBrush(float dt);
    // One enemy of the monster cache at a point of the map's main layer; with `appear` it enters
    // with the appear effect, else its AI starts at once.
    VZRole* addMonster(const std::string& monsterId, const engine::Point& position, bool appear);
    void updateMonsterWaveNum();
    // The type-3 wave number (0 while the HUD counts no waves).
    int getWaveNumber() const { return m_waveNumber; }

    // End tests and decisions.
    bool allEnemyDead() const;
    bool isTriggerOver() const;
    bool isMissionEnd() const;
    void missionWin();
    void missionFailed();
    void missionDrawn();
    void onDelayMissionWin(float dt);
    void onDelayMissionFailed(float dt);
    void switchHero();

    // Target queries, by x distance.
    VZRole* getFarestHero() const;
    VZRole* nearestRole(const VZRole* role, bool enemySide, bool aheadOnly) const;
    VZRole* randomRole(bool enemySide) const;
    // Side 0 the partners, 101 the obstacles, any other the enemies.
    VZRole* lifeLeastRole(int side) const;
    engine::Array* rolesByType(bool enemySide) const;

    void runWorldFpsChange(float fps, float seconds);
    void addDropItem(ItemData* item);
    // Gives the drops still lying on the map to the backpack and the coins dropped in the battle
    // to the save, once: afterwards the drop list and the summary are empty and the drops gone.
    void collectDropItems();
    // Ends every timer and observer of the battle (before the battle layer goes).
    void exitMission();

    // The arena: two teams entering one hero at a time.
    void startArena();
    void addNextMeHero();
    void addNextEnemyHero();
    bool isArenaWin() const;
    bool isArenaFaild() const;
    // The HUD's time-up: the side that lost fewer heroes wins, equal losses are a draw.
    void arenaTimeUp();
    int getArenaMeOrder() const { return m_arenaMeOrder; }
    int getArenaEnemyOrder() const { return m_arenaEnemyOrder; }
    // Heroes of a side that entered and were beaten.
    int arenaHeroesLost(bool enemySide) const;
    float getArenaBattleTime() const { return m_arenaBattleTime; }
    void setArenaBattleTime(float seconds) { m_arenaBattleTime = seconds; }

    // The tower chests of a won floor, laid out around the steered hero.
    void dropChestBox(int mode);
    static int getChectBoxPos(int total, int index, int centreX, int gap, int width);
    // The trial hero's purchase offer (UI 84) and its answer.
    void showBuyRole();
    void onBuyRoleClick(engine::Ref* answer);

protected:
    // The steps and end effects the co-op client's battle state shares.
    void nodeTick(float dt);
    void clearRemoveItem();
    int currentMissionType() const;
    float floorHeight() const;
    // The battle HUD (UI 0) while it is open.
    static FightControlLayer* hud();
    void onWinEffect();
    void onFailedEffect();
    // A target's reaction to a hit: the full hurt reaction; true when it played a knock-back.
    virtual bool reactToHit(VZRole* target, VZRole* source, VZHit* hit, const engine::Rect& attackRect);

private:
    void judageTouchDropItems(float dt);
    void lockTo(float width);
    void arenaEnd();
    void slowDownEnd();
    void onFpsChangeEnd(float dt);
    void whiteAction();
    void setCamerScale(const engine::Point& point);
    void onCamerZoomEnd();
    void unscheduleAll();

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
    engine::Dictionary* m_dicCurrentSounds;
    engine::Dictionary* m_dicDropItems;
    float m_brushLeft = 0;
    float m_brushRight = 0;
    VZRole* m_hero = nullptr;
    VZRole* m_bluetoothHero = nullptr;
    VZMap* m_map = nullptr;
    VZMissionData* m_missionData = nullptr;
    VZMonsterGroupData* m_currentMonsterGroup = nullptr;
    VZTriggerData* m_currentTrigger = nullptr;
    bool m_isFighting = false;
    bool m_isMissionEnd = false;
    engine::Point m_camera;
    int m_attackCount = 0;
    float m_attackTime = 0;
    std::vector<std::string> m_randomBursh;
    int m_endCurWarCoin = 0;
    std::vector<EndlessChestLocalData> m_listChest;
    int m_nextUniqueId = 1;
    int m_waveNumber = 0;
    engine::Point m_zoomPoint;
    int m_arenaMeOrder = 0;
    int m_arenaEnemyOrder = 0;
    int m_arenaHeroesEntered = 0;
    int m_arenaEnemiesEntered = 0;
    float m_arenaBattleTime = 0;
};
