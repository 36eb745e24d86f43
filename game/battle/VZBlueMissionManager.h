#pragma once

#include "game/battle/VZMissionManager.h"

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
// loaded then, when it is a hero of the catalogue.
class VZBlueMissionManager : public VZMissionManager {
public:
    // The most a single drop of the host's loot may grant; a larger count is refused.
    static const int kMaxDropCount = 99999;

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
    // Whether the host's battle can drop the item (coins, or an item of the mission's drop lists).
    bool canDrop(int itemId) const;

    engine::Dictionary* m_dicRoles;
};
