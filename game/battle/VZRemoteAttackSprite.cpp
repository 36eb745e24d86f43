/*
 * Moves a projectile from launch to removal. setPartnerNode starts the first animation it finds,
 * and the end callbacks, tick and hit then lead it on. m_AnimationStatus ties them together: it
 * decides whether a frame is applied at once or once per step, and whether a hit counts towards
 * the limit. Every ending goes through removeSelf, which queues the sprite with the battle manager
 * instead of destroying it in the middle of a step.
 */
#include "game/battle/VZRemoteAttackSprite.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/VZMissionManager.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZHit.h"
#include "game/data/hub/VZRoleData.h"

#include <cmath>

namespace {

const float kOffScreen = 500;
const char* const kAttackCountEvent = "EVENT_UPDATE_ATTACK_COUNT";

} // namespace

VZRemoteAttackSprite* VZRemoteAttackSprite::create()
{
    return engine::createWithInit<VZRemoteAttackSprite>();
}

VZRemoteAttackSprite::VZRemoteAttackSprite()
    : m_Role(nullptr), m_HitRole(nullptr), m_RemoteAttackData(nullptr), m_AttackData(nullptr), m_HitTimes(0),
      m_ISPlayAttack(false), m_AnimateFrameData(nullptr)
{
    VZLeakUtils::share()->addClass("VZRemoteAttackSprite");
}

VZRemoteAttackSprite::~VZRemoteAttackSprite()
{
    // Passing null to the retaining setters lets go of the owner, the target and the data records.
    setRole(nullptr);
    setHitRole(nullptr);
    setRemoteAttackData(nullptr);
    setAttackData(nullptr);
    setAnimateFrameData(nullptr);
    VZLeakUtils::share()->removeClass("VZRemoteAttackSprite");
}

// The owner has to be set before this call, because its role type is copied here and hit() later
// uses it to decide whose attack count grows.
void VZRemoteAttackSprite::setPartnerNode(engine::Node* node, float mapHeight)
{
    VZRoleBase::setPartnerNode(node, mapHeight);
    if (m_Role) {
        setRoleType(m_Role->getRoleType());
    }
    if (actionNamed("stand")) {
        stand();
    } else if (actionNamed("move")) {
        move();
    } else {
        attack();
    }
}

void VZRemoteAttackSprite::stand()
{
    m_AnimationStatus = kAnimationStatusStandOn;
    runNewAction("stand", engine::CallFunc::create([this] { standOnEnd(); }), false);
}

// Without a "move" animation it goes straight to "T" through playAttackAction rather than
// attack(), so this method leaves the status at StandOn, which hit() still treats as flying.
void VZRemoteAttackSprite::standOnEnd()
{
    m_SpriteRole->stopAllActions();
    if (actionNamed("move")) {
        move();
    } else {
        playAttackAction();
    }
}

void VZRemoteAttackSprite::move()
{
    m_AnimationStatus = kAnimationStatusMove;
    runNewAction("move", nullptr, true);
}

void VZRemoteAttackSprite::attack()
{
    m_AnimationStatus = kAnimationStatusAttack;
    playAttackAction();
}

// Runs "T" once; the flag stops a second hit from restarting it. With no "T" there is nothing to
// wait for and the sprite is removed at once.
void VZRemoteAttackSprite::playAttackAction()
{
    if (m_ISPlayAttack) {
        return;
    }
    m_ISPlayAttack = true;
    m_SpriteRole->stopAllActions();
    if (!actionNamed("T")) {
        removeSelf();
        return;
    }
    runNewAction("T", engine::CallFunc::create([this] { onAttackEnd(); }), false);
}

void VZRemoteAttackSprite::onAttackEnd()
{
    removeSelf();
}

// The offset is stored even when the owner cannot be placed yet. An offset of (40, 60) puts it 40
// to the right of the owner's picture, or 40 to the left when facing left, and 60 above in both
// cases.
void VZRemoteAttackSprite::setRemotePosition(const engine::Point& offset)
{
    m_Thrrow = offset;
    if (!m_PartentNode || !m_Role || !m_Role->getParent() || !m_Role->getSpriteRole()) {
        return;
    }
    const engine::Point picture =
        m_Role->getParent()->convertToNodeSpace(worldPositionOf(m_Role->getSpriteRole()));
    setPosition(picture + engine::Point(isFacingLeft() ? -offset.x : offset.x, offset.y));
}

void VZRemoteAttackSprite::tick(float dt)
{
    VZRoleBase::tick(dt);
    if (m_HitRole && m_RemoteAttackData && m_RemoteAttackData->getPosType() == 2) {
        // Done after the base tick, so sitting on the target wins over any movement of this step.
        setPosition(m_HitRole->getPosition());
    }
    if (m_AnimationStatus == kAnimationStatusMove && m_AnimateFrameData) {
        updateFrameDataInTikc(m_AnimateFrameData);
    }
}

// While moving, the frame is just kept and tick applies it, which ties its effect to battle steps
// and not to the speed of the animation.
void VZRemoteAttackSprite::updateFrameData(VZAnimateFrameData* frame)
{
    if (m_AnimationStatus == kAnimationStatusMove) {
        setAnimateFrameData(frame);
    } else {
        updateFrameDataInTikc(frame);
    }
}

// The looked-up hit is stored on the frame, so later calls skip the cache. A name that is not
// found returns null and is looked up again next time.
VZHit* VZRemoteAttackSprite::hitOfFrame(VZAnimateFrameData* frame)
{
    if (frame->m_hit) {
        return frame->m_hit;
    }
    VZHit* hit = cachedHit(frame->m_hitName);
    if (hit) {
        frame->setHit(hit);
        hit->setAttackHurtData(m_AttackData);
    }
    return hit;
}

void VZRemoteAttackSprite::updateFrameDataInTikc(VZAnimateFrameData* frame)
{
    VZRoleBase::updateFrameData(frame);
}

// Homes in on the target or moves by the base rules, then handles the floor and the window edges.
// A homing projectile is removed as soon as its target is dead.
void VZRemoteAttackSprite::updatePosition()
{
    if (m_HitRole && m_RemoteAttackData && m_RemoteAttackData->getISTrackRole()) {
        trackRole();
        if (m_HitRole->getLife() < 1 || m_HitRole->getAnimationStatus() == kAnimationStatusDead) {
            removeSelf();
            return;
        }
    } else {
        VZRoleBase::updatePosition();
    }
    const float floor = getStartPosY();
    // Falling below the start height stops it dead on that height. One with no vertical speed is
    // left alone.
    if (getPositionY() < floor && m_SpeedY != 0) {
        setPositionY(floor);
        m_SpeedX = 0;
        m_SpeedY = 0;
        m_AccelerationX = 0;
        m_AccelerationY = 0;
    }
    const float x = worldPositionOf(this).x;
    const float width = engine::Director::getInstance()->getWinSize().width;
    // With a window 960 wide it is removed below -500 or above 1460.
    if (getParent() && (x < -kOffScreen || x > width + kOffScreen)) {
        removeSelf();
    }
}

// Uses m_SpeedX as the length of the step and aims it at the target. For a target 100 right and
// 100 up and a speed of 10, the step is about (7.07, 7.07) and the rotation about -45 degrees.
void VZRemoteAttackSprite::trackRole()
{
    // Read before the flip call, so nothing that call does to the speed can change this step.
    const float speed = m_SpeedX;
    setRoleFilpX(false, true);
    const double angle = std::atan2(m_HitRole->getPositionY() - getPositionY(), m_HitRole->getPositionX() - getPositionX());
    setRotation(static_cast<float>(-(angle * 180 / 3.14)));
    roleMove(engine::Point(static_cast<float>(std::cos(angle) * speed), static_cast<float>(std::sin(angle) * speed)));
    updateEffectPosition();
}

// Lets the manager find the roles hit, then decides whether the projectile bounces, plays "T",
// flies on or goes. Once removed it returns an empty array rather than null, so callers can count
// the result.
engine::Array* VZRemoteAttackSprite::hit(VZHit* hit, engine::Array* hitRoles)
{
    VZMissionManager* manager = battleManager();
    if (m_removed || !manager) {
        return engine::Array::create();
    }
    bool handled = false;
    engine::Array* roles = manager->hit(this, hit, handled, hitRoles);
    if (roles->count() > 0 && m_RoleType == 0) {
        manager->setAttackTime(0);
        manager->setAttackCount(manager->getAttackCount() + 1);
        engine::NotificationCenter::getInstance()->postNotification(kAttackCountEvent);
    }
    const bool flying = m_AnimationStatus == kAnimationStatusStandOn || m_AnimationStatus == kAnimationStatusMove;
    if (!flying || roles->count() == 0 || !m_RemoteAttackData) {
        return roles;
    }
    // One call counts as one hit however many roles it struck. With getAttackTimes() at 3, the
    // first two hits look for another target and the third ends the flight, unless it penetrates
    // and has no "T".
    m_HitTimes += 1;
    if (m_HitTimes < m_RemoteAttackData->getAttackTimes()) {
        attackNextRole();
    } else if (actionNamed("T")) {
        playAttackAction();
    } else if (!m_RemoteAttackData->getISPenetration()) {
        removeSelf();
    }
    return roles;
}

// Reads m_RemoteAttackData without a check, which relies on hit() having tested it. Without a
// target the sprite simply flies on.
void VZRemoteAttackSprite::attackNextRole()
{
    VZMissionManager* manager = battleManager();
    if (!m_HitRole || !manager) {
        return;
    }
    m_hitRoles->removeAllObjects();
    VZRole* next = manager->nearestRole(m_HitRole, m_HitRole->getRoleType() != 0, false);
    // The reach is measured along x from the role just hit, not from the projectile.
    if (next && std::fabs(next->getPositionX() - m_HitRole->getPositionX()) < m_RemoteAttackData->getDistance()) {
        setHitRole(next);
    } else {
        removeSelf();
    }
}

void VZRemoteAttackSprite::thrrow(VZAnimateFrameData* frame, engine::Array* hitRoles)
{
    if (m_Role) {
        // Launched in the owner's name with the same damage data, so a projectile started by a
        // projectile still belongs to the original role.
        launchProjectiles(m_Role, frame, hitRoles, m_AttackData);
    }
}

// May be called several times in one step, for example by the homing and window checks; the
// containsObject test keeps the sprite in the queue once. m_removed then makes further hits come
// back empty.
void VZRemoteAttackSprite::removeSelf()
{
    removeNodeInMaps();
    VZMissionManager* manager = battleManager();
    if (manager && !manager->getArrayRemoteRemove()->containsObject(this)) {
        m_removed = true;
        manager->getArrayRemoteRemove()->addObject(this);
    }
}
