#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "game/battle/VZAIController.h"
#include "game/battle/VZRoleDrop.h"
#include "game/battle/VZSprite.h"
#include "game/common/DataProperty.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZRoleAttribute.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class FiniteTimeAction;
}

class VZAnimateData;
class VZAttackHurtData;
class VZRole;
class VZAnimateFrameData;
class VZHit;
class VZMapScene;
class VZMissionManager;
class VZProgressBar;
class VZRemoteAttackData;
class VZRemoteAttackSprite;
class VZSpeed;
class VZSpriteEffect;

// The base of every actor on the battle map (fighting roles, projectiles, effect roles). Every
// displayed animation frame of its picture reaches updateFrameData, which applies the frame's
// record: sound, speeds, rotation, alpha, scale, facing permission, resistance, status, the attack,
// body and throw boxes, the frame's hit with its hit-stop, slow motion and shake, and its
// projectiles. It owns the display nodes (picture, shake node, effect sprites under and over it in
// the map's effect batches, life bar, co-op marker, aura) and the geometry the hit test reads.
class VZRoleBase : public VZSprite, public VZRoleAttribute, public VZRoleDrop {
public:
    VZRoleBase();
    ~VZRoleBase() override;
    bool init() override;

    void tick(float dt) override;
    void initWithRoleData(VZRoleData* roleData) override;
    virtual void setPartnerNode(engine::Node* node, float mapHeight);
    virtual void setRoleFilpX(bool flip, bool force);
    virtual void updateFrameData(VZAnimateFrameData* frame);
    // The roles a frame's hit touched; none here.
    virtual engine::Array* hit(VZHit* hit, engine::Array* hitRoles);
    virtual void thrrow(VZAnimateFrameData* frame, engine::Array* hitRoles);
    virtual void updatePosition();
    virtual void roleMove(const engine::Point& offset);
    virtual void onMoveToEnd();

    QV_PROPERTY(VZMapScene*, MapScene)
    QV_PROPERTY(int, RoleType)
    QV_PROPERTY(int, RoleSubType)
    QV_PROPERTY(int, CurrentStopFrame)
    QV_PROPERTY(int, CurrentFps)
    QV_PROPERTY(int, AnimationStatus)
    QV_PROPERTY(float, SpeedMoveX)
    QV_PROPERTY(float, SpeedMoveY)
    QV_PROPERTY(float, SpeedX)
    QV_PROPERTY(float, SpeedY)
    QV_PROPERTY(float, AccelerationX)
    QV_PROPERTY(float, AccelerationY)
    QV_PROPERTY(float, MoveCommobX)
    QV_PROPERTY(VZSpriteEffect*, SpriteUnder)
    QV_PROPERTY(VZSpriteEffect*, SpriteUp)
    QV_PROPERTY(engine::Sprite*, SpriteRole)
    QV_PROPERTY(engine::Sprite*, SpriteUnderParent)
    QV_PROPERTY(engine::Sprite*, SpriteUpParent)
    QV_PROPERTY(bool, ISCanFlapX)
    QV_PROPERTY(float, MapHeight)
    QV_PROPERTY(engine::Node*, PartentNode)
    QV_PROPERTY(float, RoleScaleX)
    QV_PROPERTY(float, RoleScaleY)
    QV_PROPERTY(float, RoleBaseScale)
    QV_PROPERTY(float, SpriteScale)
    QV_PROPERTY(int, Speed)
    QV_PROPERTY(float, UnderAttackLevel)
    QV_PROPERTY(float, RoleBaseAlpha)
    QV_PROPERTY(float, RoleBaseRotation)
    QV_PROPERTY(float, AttackDistance)
    QV_PROPERTY_RETAIN(VZMonsterData, MonsterData)
    // The hero's saved row (the engine node's user data is another thing).
    QV_PROPERTY_RETAIN(RoleData, UserRoleData)
    QV_PROPERTY(bool, ISRoleTouchEnable)
    QV_PROPERTY_RETAIN(VZAIController, AIController)

public:
    void onEnter() override;
    void onExit() override;

    // The entry of "EVENT_ANIMATE_UPDATE": frames of this role's picture only.
    void onSpriteFrameUpdate(engine::Ref* object);
    // Plays an animation on the picture and its effect tracks; a running slow motion carries on.
    void runNewAction(const std::string& name, engine::FiniteTimeAction* endAction, bool loop);
    void runEffectAction(VZAnimateData* animation, bool loop);
    // Hit-stop of `frames` steps, unless a longer one runs.
    void pauseAction(int frames);
    // The role's animations at `fps` for `seconds`, unless a slower rate runs (or forced).
    void changeFps(int fps, float seconds, bool force);
    void runSharkAction(VZHit* hit, bool applied);
    void runRoleSharkAction(VZHit* hit);

    // The current frame's boxes, mirrored when the role faces left and scaled; centred: the
    // body's centre on the role's origin.
    engine::Rect getRCAttack(bool centred) const;
    engine::Rect getRCBeingAttack(bool centred) const;
    engine::Rect getRCThrrow(bool centred) const;
    void setRCAttack(const engine::Rect& rect) { m_rcAttack = rect; }
    void setRCBeingAttack(const engine::Rect& rect) { m_rcBeingAttack = rect; }
    void setRCThrrow(const engine::Rect& rect) { m_rcThrrow = rect; }
    // The centred boxes in world coordinates, as four corners.
    std::vector<engine::Point> getRCAttackPoint() const;
    std::vector<engine::Point> getRCBeAttackPoint() const;
    engine::Rect getFirstFrameBody() const;
    // The y at which the role stands on its line.
    float getStartPosY() const;
    // A rectangle relative to the role's origin, in world coordinates.
    engine::Rect toWorld(const engine::Rect& rect) const;

    void updateBody();
    void updateEffectPosition();
    void setRoleBaseScale(float x, float y);
    void setRoleAlpha(float alpha);
    void setSpeedZero();
    // A role below its line stands on it again, without vertical speed; true when it landed.
    bool landOnFloor();
    bool isFacingLeft() const;

    engine::Array* getHitRoles() const { return m_hitRoles; }
    const std::string& getLastHitName() const { return m_lastHitName; }
    void setLastHitName(const std::string& name) { m_lastHitName = name; }
    float getGravity() const { return m_gravity; }
    void setGravity(float gravity) { m_gravity = gravity; }
    unsigned int getLastSoundId() const { return m_lastSoundId; }
    VZProgressBar* getLifeBar() const { return m_lifeBar; }
    engine::Sprite* getShakeNode() const { return m_shakeNode; }
    VZRoleBase* getAuraRole() const { return m_auraRole; }
    // The name of the role's sheets: its monster record's resource, else the role record's id.
    std::string getResName() const;

    // True unless the name is in "hero_effect_no_gl_one" (those draw effects normally).
    static bool effectGlOne(const std::string& name);
    // Plays a sound under the rule of at most two plays of one path per battle step.
    static unsigned int playBattleSound(const std::string& path);
    // Takes the role's nodes out of the map.
    virtual void removeNodeInMaps();

    // A new projectile of `id` for the frame, thrown by `owner`, in the battle's projectile list.
    VZRemoteAttackSprite* createThrrow(VZRole* owner, VZAnimateFrameData* frame, VZRemoteAttackData* record,
        const std::string& id, VZAttackHurtData* attackData);
    // Places a projectile by its record's position type; one that cannot be placed leaves the battle.
    void addThrow(VZRemoteAttackSprite* projectile);
    // The projectiles of a frame's throw ids, aimed by each record's object type at the side the
    // frame's attack is meant for. `attackData` is their attack record (none: the owner's record of
    // the frame's animation).
    void launchProjectiles(VZRole* owner, VZAnimateFrameData* frame, engine::Array* hitRoles,
        VZAttackHurtData* attackData);

protected:
    // The hit of a frame: linked, else from the hit cache, else a new one.
    virtual VZHit* hitOfFrame(VZAnimateFrameData* frame);
    // The role's table of the hit cache, and a hit of it.
    engine::Dictionary* hitTable() const;
    VZHit* cachedHit(const std::string& hitName) const;
    static VZMissionManager* battleManager();
    engine::Sprite* makeEffectHolder(const std::string& sheet, VZSpriteEffect*& effect, bool glOne);
    void applyHit(VZAnimateFrameData* frame);
    void applyHitEffects(VZHit* hit);
    VZSpeed* playTrack(engine::Sprite* sprite, VZAnimateData* animation, int mode, bool loop, VZSpeed* previous);
    void onRoleStopEnd(engine::Ref* sender);
    void onRoleFpsEnd(engine::Ref* sender);
    void onShakeNodeEnd(engine::Ref* sender);
    void setSpeedWrapper(VZSpeed*& slot, VZSpeed* speed);

    engine::Rect m_rcAttack;
    engine::Rect m_rcBeingAttack;
    engine::Rect m_rcThrrow;
    engine::Sprite* m_shakeNode = nullptr;
    float m_gravity = 0;
    std::string m_lastHitName;
    engine::Array* m_hitRoles = nullptr;
    unsigned int m_lastSoundId = 0;
    VZSpeed* m_roleSpeed = nullptr;
    VZSpeed* m_upSpeed = nullptr;
    VZSpeed* m_underSpeed = nullptr;
    VZProgressBar* m_lifeBar = nullptr;
    engine::Sprite* m_bluetoothMarker = nullptr;
    VZRoleBase* m_auraRole = nullptr;
    engine::Dictionary* m_effectActions = nullptr;
};
