#pragma once

#include "game/battle/VZRole.h"
#include "game/battle/VZRoleBase.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/battle/VZRemoteAttackData.h"

class VZRole;

// A projectile launched by an animation frame: an arrow, a thrown weapon, a spell that lands on
// its target, a heal flying to the weakest ally. It plays "stand", flies with "move" (applying its
// last frame once per battle step, homing when its record says so), counts its hits, bounces to the
// next role of its target's side, and ends with "T" or at once; it is queued for removal and taken
// out of the battle at the end of the step.
class VZRemoteAttackSprite : public VZRoleBase {
public:
    static VZRemoteAttackSprite* create();

    VZRemoteAttackSprite();
    ~VZRemoteAttackSprite() override;

    void tick(float dt) override;
    void setPartnerNode(engine::Node* node, float mapHeight) override;
    void updateFrameData(VZAnimateFrameData* frame) override;
    engine::Array* hit(VZHit* hit, engine::Array* hitRoles) override;
    void thrrow(VZAnimateFrameData* frame, engine::Array* hitRoles) override;
    void updatePosition() override;

    // The owner: the role whose frame launched it, kept through bounces and relaunches.
    QV_PROPERTY_RETAIN(VZRole, Role)
    QV_PROPERTY_RETAIN(VZRole, HitRole)
    QV_PROPERTY_RETAIN(VZRemoteAttackData, RemoteAttackData)
    QV_PROPERTY_RETAIN(VZAttackHurtData, AttackData)
    QV_PROPERTY(engine::Point, Thrrow)
    QV_PROPERTY(float, HitTimes)
    QV_PROPERTY(bool, ISPlayAttack)
    QV_PROPERTY_RETAIN(VZAnimateFrameData, AnimateFrameData)

public:
    void stand();
    void move();
    void attack();
    void playAttackAction();
    void standOnEnd();
    void onAttackEnd();
    // Puts it at its owner's picture plus the offset (x mirrored when it faces left).
    void setRemotePosition(const engine::Point& offset);
    void updateFrameDataInTikc(VZAnimateFrameData* frame);
    void trackRole();
    void attackNextRole();
    void removeSelf();

    bool isRemoved() const { return m_removed; }

protected:
    VZHit* hitOfFrame(VZAnimateFrameData* frame) override;

private:
    bool m_removed = false;
};
