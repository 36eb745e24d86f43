#pragma once

#include "game/battle/VZMissionManager.h"
#include "game/data/missions/MissionRoster.h"

#include <map>
#include <memory>
#include <string>

class AddMonsterData;
class GameDrop;
class GameEffect;
class MonsterFlipX;
class MonsterPosData;
class MonsterStatus;
class RoleAIMoveTo;
class RoleLife;
class VZMonsterData;

// The co-op client's battle state: it keeps every field of the host's but runs no rules of its
// own. Roles appear only when the host announces them, hits show a reduced reaction without
// damage, and the end effects and the loot come from the host; each co-op notification is
// applied to the mirrored role it names. A message for a role it does not mirror, or that comes
// before its map exists, is logged and ignored. A hero-side role whose record is not loaded is
// loaded then, when it is a hero of the catalogue. The host is held to what the mission can
// place and drop (`MissionRoster`): roles it announces beyond that and loot beyond that, or loot
// before its win or a second time, are refused with a log line.
class VZBlueMissionManager : public VZMissionManager {
public:
    static VZBlueMissionManager* create();

    VZBlueMissionManager();
    ~VZBlueMissionManager() override;
    bool init() override;

    void tick(float dt) override;
    // One mirrored role at a point of the map's main layer, without AI; none (logged) when the map
    // is not loaded or the role has no record. Its life comes from the host's messages.
    VZRole* addMonster(const std::string& roleId, int uniqueNumber, int life, const engine::Point& position,
                       int roleType, bool appear);
    // The role mirrored under the host's unique number; none when there is none.
    VZRole* mirroredRole(int uniqueNumber) const;

    void blueAddRole(AddMonsterData* data);
    void blueChangeRoleStatus(MonsterStatus* status);
    void blueChangeRolePos(MonsterPosData* position);
    void blueChangeRoleFlipX(MonsterFlipX* facing);
    void blueLockWidth(engine::Ref* width);
    void blueChangeGameEffect(GameEffect* effect);
    void blueChangeRoleLife(RoleLife* life);
    void blueRoleAIMove(RoleAIMoveTo* move);
    void blueGameDrop(GameDrop* drop);

protected:
    bool reactToHit(VZRole* target, VZRole* source, VZHit* hit, const engine::Rect& attackRect) override;

private:
    template <typename Message>
    void observe(const char* name, void (VZBlueMissionManager::*handler)(Message*));
    // The loaded record of a role, or a catalogue hero's record loaded now for the hero side; none
    // (logged) for anything else.
    VZMonsterData* recordFor(const std::string& roleId, int roleType);
    // What the mission places and drops, read when first asked for this mission.
    const MissionRoster& roster();
    // Whether the host's battle places the role: a hero of the catalogue on one of the two seats,
    // or a monster of the mission's with a number of the host's count, within the mission's count
    // of it.
    bool mayPlace(const AddMonsterData* data);
    // The role mirrored under the number leaves the field (an announcement under its number
    // replaces it).
    void removeMirrored(int uniqueNumber);
    // Grants the entries of the loot the battle could drop; the granted ones.
    engine::Array* grantLoot(const GameDrop* drop);

    engine::Dictionary* m_dicRoles;
    std::unique_ptr<MissionRoster> m_roster;
    const VZMissionData* m_rosterMission = nullptr;
    std::map<std::string, int> m_announced;
    bool m_hostWon = false;
    bool m_lootTaken = false;
};
